// The video BIOS services as a program uses them, read back as key=value lines: mode
// sets, saving and restoring the mode, text output, and waiting for timer ticks.
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/vga_ports.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"

namespace {

constexpr uint16_t StandardSetMark = 0x1234;

constexpr uint8_t TextCheckCharacter = 'Q';
constexpr uint8_t TextCheckAttribute = 0x1F;

}  // namespace

// A standard mode (below 100h) through AH=00h, with a mark in BX that must come back;
// a VBE mode through 4F02h, and then the mode that 4F03h reports as current.
void command_set(const char* const* args) {
    uint16_t mode = uint16_t(parse_hex(args[0]));
    bool vbe = mode >= VbeFirstMode;
    BiosRegs r = video_call(vbe ? VbeSetMode : mode, vbe ? mode : StandardSetMark, 0, 0);
    out_field_hex("set.ax", uint16_t(r.EAX), 4);
    out_field_hex("set.bx", uint16_t(r.EBX), 4);
    if (vbe) out_field_hex("set.current", uint16_t(video_call(VbeCurrentMode, 0, 0, 0).EBX), 4);
}

// 4F02h with BX as given, a VGA mode number too, then what 4F03h reports as current
// and the first word of the text buffer (kept or cleared by the mode set).
void command_vbe_set(const char* const* args) {
    BiosRegs r = video_call(VbeSetMode, uint16_t(parse_hex(args[0])), 0, 0);
    out_field_hex("vbeset.ax", uint16_t(r.EAX), 4);
    out_field_hex("vbeset.current", uint16_t(video_call(VbeCurrentMode, 0, 0, 0).EBX), 4);
    out_field_hex("vbeset.memory", far_read16(FarAddress{0, TextSegment}), 4);
}

// A program that leaves a mode and comes back to it: the mode 4F03h reports is saved,
// the given mode set (AH=00h below 100h, 4F02h from it), and the saved one restored
// with 4F02h.
void command_restore(const char* const* args) {
    uint16_t saved = uint16_t(video_call(VbeCurrentMode, 0, 0, 0).EBX);
    out_field_hex("restore.saved", saved, 4);
    uint16_t mode = uint16_t(parse_hex(args[0]));
    if (mode >= VbeFirstMode)
        video_call(VbeSetMode, mode, 0, 0);
    else
        video_call(mode, 0, 0, 0);
    out_field_hex("restore.ax", uint16_t(video_call(VbeSetMode, saved, 0, 0).EAX), 4);
    out_field_hex("restore.current", uint16_t(video_call(VbeCurrentMode, 0, 0, 0).EBX), 4);
}

// Writes one character with its attribute at the top left through the BIOS and
// reads it back through the BIOS and from the text buffer.
void command_text(const char* const*) {
    BiosRegs state = video_call(0x0F00, 0, 0, 0);
    out_field_hex("text.mode", uint8_t(state.EAX), 2);
    out_field_dec("text.columns", uint8_t(state.EAX >> 8));
    video_call(0x0200, 0, 0, 0);
    video_call(0x0900 | TextCheckCharacter, TextCheckAttribute, 1, 0);
    BiosRegs read = video_call(0x0800, 0, 0, 0);
    out_field_hex("text.readback", uint16_t(read.EAX), 4);
    out_field_hex("text.memory", far_read16(FarAddress{0, TextSegment}), 4);
}

void command_ticks(const char* const* args) {
    uint16_t count = parse_hex(args[0]);
    uint32_t start = bios_ticks();
    while (bios_ticks() - start < count) asm volatile("sti\n\thlt");
    out_field_dec("ticks.waited", bios_ticks() - start);
}

// The syncs over the ticks to come: after each of count ticks (hexadecimal), whether
// CRTC 17h lets them run. Prints the first tick that found them held (0: none) and how
// many ticks after it found them running.
void command_sync_ticks(const char* const* args) {
    uint16_t count = parse_hex(args[0]);
    uint16_t crtc = crtc_port();
    uint32_t start = bios_ticks();
    uint32_t seen = start;
    uint16_t first_held = 0, running_after = 0;
    while (seen - start < count) {
        asm volatile("sti\n\thlt");
        if (bios_ticks() == seen) continue;
        seen = bios_ticks();
        bool running = (indexed_read(crtc, CrtcModeControl) >> CrtcSyncEnableBit & 1) != 0;
        if (first_held == 0 && !running) first_held = uint16_t(seen - start);
        else if (first_held != 0 && running) ++running_after;
    }
    out_field_dec("syncs.first_held", first_held);
    out_field_dec("syncs.running_after", running_after);
}

