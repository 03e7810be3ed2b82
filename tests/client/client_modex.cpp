// Mode X as its programs make it, right after mode 13h: the 320x240 picture of 480
// lines, unchained, programmed straight into the VGA's registers; and the other
// tweaks of the shared table by name.
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "tests/client/client.h"
#include "tests/client/mode_x_tweaks.h"
#include "transient/console_print.h"

namespace {

constexpr uint8_t SeqReset = 0x00;
constexpr uint8_t SeqResetAsynchronous = 0x01;
constexpr uint8_t SeqRunning = 0x03;
constexpr uint8_t Unchained = 0x06;     // chain 4 off, odd/even off, extended memory
constexpr uint8_t Misc480Lines = 0xE3;  // 25.175 MHz, negative syncs for 480 lines

struct RegisterValue {
    uint8_t Index;
    uint8_t Value;
};

// Unprotected first, then the vertical timing of 525 lines with 480 shown, rows of two
// lines, byte addressing.
constexpr RegisterValue Crtc320x240[] = {
    {CrtcVSyncEnd, 0x2C},   {CrtcVTotal, 0x0D},      {CrtcOverflow, 0x3E},
    {CrtcMaxScanLine, 0x41}, {CrtcVSyncStart, 0xEA}, {CrtcVSyncEnd, 0xAC},
    {CrtcVDispEnd, 0xDF},   {CrtcUnderline, 0x00},   {CrtcVBlankStart, 0xE7},
    {CrtcVBlankEnd, 0x06},  {CrtcModeControl, 0xE3},
};

void seq_out(uint8_t index, uint8_t value) {
    port_write8(SeqIndexPort, index);
    port_write8(SeqDataPort, value);
}

}  // namespace

void command_mode_x_320x240(const char* const*) {
    seq_out(SeqMemoryMode, Unchained);
    seq_out(SeqReset, SeqResetAsynchronous);
    port_write8(MiscWritePort, Misc480Lines);
    seq_out(SeqReset, SeqRunning);
    for (const RegisterValue& r : Crtc320x240) {
        port_write8(CrtcColourPort, r.Index);
        port_write8(CrtcColourPort + 1, r.Value);
    }
}

void command_bios_mode_13h(const char* const*) {
    play_bios_mode_13h([](uint16_t port, uint8_t value) { port_write8(port, value); });
}

void command_mode_x_tweak(const char* const* args) {
    const ModeXTweak* tweak = find_mode_x_tweak(args[0]);
    if (tweak == nullptr) {
        console_print("tweak %s: unknown\n", args[0]);
        return;
    }
    play_mode_x_tweak(*tweak, [](uint16_t port, uint8_t value) { port_write8(port, value); });
}
