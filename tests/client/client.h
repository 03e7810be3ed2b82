// QCLIENT.COM, the system tests' DOS program in both emulators: it calls the video
// BIOS, DOS and the PCI BIOS as games and other programs do, reads the registers, and
// prints what it finds. Its command line is a list of commands run in order, each its
// name and its hexadecimal arguments; each prints "[name arguments]" before its
// readings, so that a harness can find the readings of one command.
#pragma once
#include "hw/far_address.h"
#include "platform/dos/bios_call.h"
#include "transient/console_print.h"
#include <cstdint>

// Where the resident copy keeps its stacks and entry bookkeeping, as offsets in its
// segment (taken from the program's link map by the test harness).
struct ResidentLayout {
    uint16_t PrivateStackArea;
    uint16_t NestingDepth;
    uint16_t StackOffset;
    uint16_t SavedVideoStack;
    uint16_t TimerActive;
};
ResidentLayout& resident_layout();
// The segment the INT 10h vector points into: the copy on top of the chain.
uint16_t resident_segment();
// Which private stack an SS:SP lies on: 1 to VIDEO_SLOTS for the video slots, 0 for the timer
// stack, -1 for none of the resident copy's.
int16_t stack_level(FarAddress stack);

// The CRTC's index port as the miscellaneous output register selects it (colour or
// monochrome addressing), and a read of an indexed register.
uint16_t crtc_port();
uint8_t indexed_read(uint16_t index_port, uint8_t index);
void indexed_write(uint16_t index_port, uint8_t index, uint8_t value);
BiosRegs video_call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx);
uint32_t parse_hex(const char* text);
uint32_t bios_ticks();

// The card's I/O window as the PCI BIOS reports it; 0 without a card.
uint16_t card_io_base();

// HOOK10.COM's calls that hand out and empty its log of the INT 10h calls it saw.
constexpr uint16_t HookGetLog = 0xF702;
constexpr uint16_t HookClearLog = 0xF703;
// The word of a program's PSP that holds its environment's segment.
constexpr uint16_t PspEnvironment = 0x2C;

// The commands, by the file that defines each; every one takes its arguments, the
// words after its name, from `args`.
// client_common.cpp: the layout of the resident copy, and any INT 10h call.
void command_layout(const char* const* args);
void command_int10(const char* const* args);
// client_card.cpp: the PCI BIOS, the card's registers, the VGA registers, input status.
void command_pci(const char* const* args);
void command_card(const char* const* args);
void command_vga(const char* const* args);
void command_retrace_count(const char* const* args);
void command_vsync(const char* const* args);
void command_more_lines(const char* const* args);
// client_video.cpp: mode sets, text through the BIOS, timer ticks.
void command_set(const char* const* args);
void command_vbe_set(const char* const* args);
void command_restore(const char* const* args);
void command_text(const char* const* args);
void command_ticks(const char* const* args);
void command_sync_ticks(const char* const* args);
// The 320x240 Mode X sequence over mode 13h, as its programs write it.
void command_mode_x_320x240(const char* const* args);
// One of the Mode X tweaks by name (tests/client/mode_x_tweaks.h): "tweak 360x240".
void command_mode_x_tweak(const char* const* args);
// The BIOS's 31.5 kHz mode 13h registers written back by port (tests/client/mode_x_tweaks.h).
void command_bios_mode_13h(const char* const* args);
// client_vbe.cpp: VBE information, display start, the retrace wait.
void command_vbe(const char* const* args);
void command_info(const char* const* args);
void command_display_start(const char* const* args);
void command_retrace(const char* const* args);
// client_font.cpp
void command_font(const char* const* args);
void command_font_load(const char* const* args);
// client_dos.cpp: DOS output and input, the DBCS table, memory blocks, vectors, and
// staying resident.
void command_print(const char* const* args);
void command_keys(const char* const* args);
void command_dbcs(const char* const* args);
void command_largest(const char* const* args);
void command_arena(const char* const* args);
void command_vectors(const char* const* args);
void command_stay(const char* const* args);
void command_find(const char* const* args);
void command_remove(const char* const* args);
void command_exit(const char* const* args);
// client_memory.cpp: what an unload must give back.
void command_memory(const char* const* args);
void command_resident(const char* const* args);
// client_keys.cpp
void command_store_key(const char* const* args);
void command_keys_left(const char* const* args);
// client_preserve.cpp, client_nest.cpp, client_stacks.cpp, client_ticks.cpp,
// client_taken.cpp: the resident copy's entries.
void command_preservation(const char* const* args);
void command_tick_preservation(const char* const* args);
void command_nest(const char* const* args);
void command_chain(const char* const* args);
void command_clear_log(const char* const* args);
void command_log(const char* const* args);
void command_bookkeeping(const char* const* args);
void command_stacks(const char* const* args);
void command_installer_stack(const char* const* args);
void command_tick_log(const char* const* args);
void command_taken(const char* const* args);
// client_vesa.cpp: the VESA client (tests/vesa_client), with a driver and its options.
void command_vesa(const char* const* args);
// client_multiplex.cpp: the programs on the multiplex interrupt.
void command_multiplex(const char* const* args);
