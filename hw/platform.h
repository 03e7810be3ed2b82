// The platform: the only door from the system to ports, interrupt vectors, the video
// BIOS, the PCI BIOS, DOS, far memory, the console and the keyboard. platform/dos
// implements it for a real-mode PC, platform/sim over the simulated PC.
#pragma once
#include "hw/asm_linkage.h"
#include "hw/far_address.h"
#include "hw/register_frame.h"
#include <cstdint>

// I/O ports.
uint8_t port_read8(uint16_t port);
void port_write8(uint16_t port, uint8_t value);
uint32_t port_read32(uint16_t port);
void port_write32(uint16_t port, uint32_t value);

// Interrupts and chaining.
constexpr uint8_t TimerVector = 0x08;  // IRQ 0, the timer tick
constexpr uint8_t VideoVector = 0x10;  // video BIOS service
FarAddress get_vector(uint8_t number);
void set_vector(uint8_t number, FarAddress address);
void interrupts_off();
void interrupts_on();
// Runs the previous INT 10h handler with the frame's nine 16-bit registers and stores
// the nine it returns back into the frame's low words; the flags it returns are
// dropped. Both are written in assembly on DOS, and both chain to the handler in the
// entry's sharing header (hw/multiplex_interrupt.h).
ASM_LINKAGE void call_previous_video(RegisterFrame& frame);
ASM_LINKAGE void call_previous_timer();
// Where this loaded copy's interrupt entries are; each starts with its sharing header,
// which holds the handler it chains to.
FarAddress video_entry_address();
FarAddress timer_entry_address();
FarAddress multiplex_entry_address();
// Puts the INT 2Dh entry's code where multiplex_entry_address says, before a copy hooks
// INT 2Dh (on DOS it runs from the PSP).
void place_multiplex_entry();
// Fills this copy's private stacks with the paint by which their deepest use is
// measured; the installer does it before it hooks the vectors. A program that never
// stays resident has no private stacks to paint.
void paint_private_stacks();
// 1 while this copy's video-service entry is active (a call is being served, possibly
// inside a previous handler that enabled interrupts), else 0.
uint8_t video_service_active();
// The sync guard's look (resident/sync_guard.h): the registers it watches into
// ProgramState's SyncGuard.Seen, its Ticks 0 when one differs from what it held; the
// CRTC's and the sequencer's index stay as they were. Part of the entries: the timer
// entry makes it about once a second while the guard is on.
ASM_LINKAGE void sync_guard_look();

// Video BIOS and PCI BIOS (INT 10h through the whole current chain; INT 1Ah).
void video_set_mode(uint8_t mode);
// Any INT 10h call as a program makes it: the record's registers go in, and those the
// chain returns come back into it with the flags.
void video_call(BiosRegs& regs);
// INT 2Dh as a program makes it, through the whole current chain, likewise.
void multiplex_call(BiosRegs& regs);
// INT 10h AX=4F00h into a block of the program's data (hw/vbe.h); returns AX.
struct VbeInfoBlock;
uint16_t vbe_controller_info(VbeInfoBlock& block);
// INT 1Ah AX=B101h; returns EDX ("PCI " when present).
uint32_t pci_bios_present();
// INT 1Ah AX=B102h; returns AH (0: found, handle set).
uint8_t pci_find_device(uint16_t device, uint16_t vendor, uint16_t index, uint16_t& handle);
// INT 1Ah AX=B10Ah; returns AH (0: value set).
uint8_t pci_read_config32(uint16_t handle, uint16_t reg, uint32_t& value);

// DOS and memory.
struct MemoryControlBlock {
    uint8_t Signature;  // MoreBlocks or LastBlock
    uint16_t Owner;     // PSP segment of the owner
    uint16_t Size;      // paragraphs, the control block excluded
};
constexpr uint8_t MoreBlocks = 'M';  // the chain goes on after this block
constexpr uint8_t LastBlock = 'Z';
// INT 21h AX=6300h with DS:SI preset to 0:0.
void dos_dbcs_table(FarAddress& table, uint8_t& status);
[[noreturn]] void dos_keep_resident(uint8_t code, uint16_t paragraphs);
void dos_free_block(uint16_t segment);
MemoryControlBlock memory_arena_walk(uint16_t paragraph);
// INT 21h AX=5802h and 5803h: whether the upper memory blocks are linked into the
// memory control block chain (a program loaded high lives there).
uint8_t dos_umb_link();
void dos_set_umb_link(uint8_t linked);
// This loaded copy's own PSP segment, and the end of its resident part: the first
// byte that the resident copy never uses (the installer and its stack lie beyond).
uint16_t program_psp();
FarAddress resident_end();

// This loaded copy's mutable state (resident/program_state.h), of which the card's
// part (hw/voodoo.h) is reached on its own; the platform keeps one per loaded copy.
struct ProgramState;
struct VoodooState;
#if defined(__i386__)
// A DOS image is one loaded copy: its state, and the card's part of it, are symbols of
// its own data, reached without a call (platform/dos/program_state.cpp defines them).
extern "C" ProgramState program_state_data;
extern "C" VoodooState program_voodoo_state;
inline ProgramState& program_state() { return program_state_data; }
inline VoodooState& voodoo_state() { return program_voodoo_state; }
#else
ProgramState& program_state();
VoodooState& voodoo_state();
#endif
// The installer's buffer for the card BIOS's controller information (4F00h at start),
// kept apart from the state: the resident copy never needs it.
struct VbeInfoBlock;
VbeInfoBlock& vbe_info_buffer();
// Room for one copy of the resident block, which the installer keeps while it applies a
// line of a settings file, to put back if the line is skipped. It is the private
// stacks' memory: no entry of this copy runs on them before the installer paints them
// and hooks the vectors, and a run that does not stay never hooks them.
struct ResidentBlock;
ResidentBlock& block_before_line();

// Far memory: caller buffers, tables of DOS, another loaded copy.
FarAddress far_address_of(const void* own_data);
uint8_t far_read8(FarAddress address);
uint16_t far_read16(FarAddress address);
void far_write16(FarAddress address, uint16_t value);
void copy_far(FarAddress destination, FarAddress source, uint16_t count);
// From the program's own data (a near buffer) to far memory.
void copy_to_far(FarAddress destination, const void* source, uint16_t count);

// Console: text as it stands (transient/console_print.h formats it), and the keyboard.
void console_write(const char* text, uint16_t length);
void wait_key();
// The next key press: its character in the low byte, or 0 there and the scan code in
// the high byte for a cursor or function key.
uint16_t read_key();

// DOS files (INT 21h 3Ch to 41h and 56h); names and buffers are in the program's data.
constexpr uint16_t NoFile = 0xFFFF;
uint16_t dos_open_file(const char* name);    // for reading: a handle, or NoFile
uint16_t dos_create_file(const char* name);  // empty, for writing: a handle, or NoFile
// Bytes read into the program's buffer; 0 at the end of the file or on an error.
uint16_t dos_read_file(uint16_t handle, char* buffer, uint16_t count);
// Bytes written; fewer than count when the disk is full or on an error.
uint16_t dos_write_file(uint16_t handle, const char* data, uint16_t count);
// 1 when closed; for a file written, DOS puts its size in the directory only here, so
// a 0 means its data may not all be on the disk.
uint16_t dos_close_file(uint16_t handle);
uint16_t dos_delete_file(const char* name);                // 1 when deleted
uint16_t dos_rename_file(const char* from, const char* to);  // 1 when renamed; to must not exist
// 1 when the standard output is the console (IOCTL 4400h on handle 1: a character
// device with its console-output bit), 0 when it goes to a file or another device.
uint16_t output_is_console();
