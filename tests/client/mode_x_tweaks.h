// The Mode X tweaks that games and emulators write over mode 13h, as register tables:
// unchained memory, a clock when the width asks for the 28 MHz one, the horizontal
// timing of the width and the vertical timing of the height, the CRTC offset of the
// line. Shared by QCLIENT's "tweak" command and the simulated PC's tests, which play
// the same writes.
#pragma once
#include "hw/vga_ports.h"
#include <cstdint>

struct TweakRegister {
    uint8_t Index;
    uint8_t Value;
};

struct ModeXTweak {
    const char* Name;              // the picture as the program draws it, "360x240"
    int16_t Width, Height;         // pixels and rows
    uint8_t Misc;                  // 0: the BIOS's clock and syncs kept
    const TweakRegister* Crtc;     // in the order written
    uint8_t CrtcCount;
};

namespace mode_x_tweak {

constexpr uint8_t SeqResetIndex = 0x00;
constexpr uint8_t SeqHeldInReset = 0x01;  // synchronous reset off, asynchronous on
constexpr uint8_t SeqRunning = 0x03;
constexpr uint8_t SeqUnchained = 0x06;  // chain 4 and odd/even off, extended memory

constexpr uint8_t Misc25MHz480 = 0xE3;  // 25.175 MHz, the syncs of 480 lines
constexpr uint8_t Misc28MHz480 = 0xE7;  // 28.322 MHz, the syncs of 480 lines

// CRTC 00h-07h writable, the BIOS's vertical sync end kept.
#define TWEAK_UNLOCK {0x11, 0x2C}
// Character clocks of 8 dots, two dots a pixel: 64, 80, 90 and 96 characters shown.
#define TWEAK_H256 {0x00, 0x5F}, {0x01, 0x3F}, {0x02, 0x40}, {0x03, 0x82}, {0x04, 0x4A}, {0x05, 0x9A}, {0x13, 0x20}
#define TWEAK_H320 {0x13, 0x28}
#define TWEAK_H360 {0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A}, {0x03, 0x8E}, {0x04, 0x5E}, {0x05, 0x8A}, {0x13, 0x2D}
#define TWEAK_H384 {0x00, 0x6B}, {0x01, 0x5F}, {0x02, 0x60}, {0x03, 0x8E}, {0x04, 0x62}, {0x05, 0x8A}, {0x13, 0x30}
// 525 lines a frame; 480 or 448 of them shown, as rows of two lines or of one.
#define TWEAK_V480 {0x06, 0x0D}, {0x07, 0x3E}, {0x10, 0xEA}, {0x12, 0xDF}, {0x15, 0xE7}, {0x16, 0x06}
#define TWEAK_V448 {0x06, 0x0D}, {0x07, 0x3E}, {0x10, 0xEA}, {0x12, 0xBF}, {0x15, 0xC7}, {0x16, 0x06}
#define TWEAK_ROWS_OF_2 {0x09, 0x41}
#define TWEAK_ROWS_OF_1 {0x09, 0x40}
// Byte addressing for unchained memory, and the vertical sync end with CRTC 00h-07h
// protected again.
#define TWEAK_END {0x14, 0x00}, {0x17, 0xE3}, {0x11, 0xAC}

constexpr TweakRegister Crtc320x240[] = {TWEAK_UNLOCK, TWEAK_H320, TWEAK_V480, TWEAK_ROWS_OF_2, TWEAK_END};
constexpr TweakRegister Crtc360x240[] = {TWEAK_UNLOCK, TWEAK_H360, TWEAK_V480, TWEAK_ROWS_OF_2, TWEAK_END};
constexpr TweakRegister Crtc256x224[] = {TWEAK_UNLOCK, TWEAK_H256, TWEAK_V448, TWEAK_ROWS_OF_2, TWEAK_END};
constexpr TweakRegister Crtc256x240[] = {TWEAK_UNLOCK, TWEAK_H256, TWEAK_V480, TWEAK_ROWS_OF_2, TWEAK_END};
constexpr TweakRegister Crtc320x224[] = {TWEAK_UNLOCK, TWEAK_H320, TWEAK_V448, TWEAK_ROWS_OF_2, TWEAK_END};
constexpr TweakRegister Crtc384x224[] = {TWEAK_UNLOCK, TWEAK_H384, TWEAK_V448, TWEAK_ROWS_OF_2, TWEAK_END};
// Mode 13h's own 400 lines, each row one line: only the row height changes.
constexpr TweakRegister Crtc320x400[] = {TWEAK_ROWS_OF_1, {0x14, 0x00}, {0x17, 0xE3}};
constexpr TweakRegister Crtc360x480[] = {TWEAK_UNLOCK, TWEAK_H360, TWEAK_V480, TWEAK_ROWS_OF_1, TWEAK_END};

#undef TWEAK_UNLOCK
#undef TWEAK_H256
#undef TWEAK_H320
#undef TWEAK_H360
#undef TWEAK_H384
#undef TWEAK_V480
#undef TWEAK_V448
#undef TWEAK_ROWS_OF_2
#undef TWEAK_ROWS_OF_1
#undef TWEAK_END

template <uint8_t N>
constexpr uint8_t count(const TweakRegister (&)[N]) {
    return N;
}

}  // namespace mode_x_tweak

#define MODE_X_TWEAK(w, h, misc)                                                                   \
    {#w "x" #h, w, h, misc, mode_x_tweak::Crtc##w##x##h, mode_x_tweak::count(mode_x_tweak::Crtc##w##x##h)}
constexpr ModeXTweak ModeXTweaks[] = {
    MODE_X_TWEAK(320, 240, mode_x_tweak::Misc25MHz480),
    MODE_X_TWEAK(360, 240, mode_x_tweak::Misc28MHz480),
    MODE_X_TWEAK(256, 224, mode_x_tweak::Misc25MHz480),
    MODE_X_TWEAK(256, 240, mode_x_tweak::Misc25MHz480),
    MODE_X_TWEAK(320, 224, mode_x_tweak::Misc25MHz480),
    MODE_X_TWEAK(384, 224, mode_x_tweak::Misc28MHz480),
    MODE_X_TWEAK(320, 400, 0),
    MODE_X_TWEAK(360, 480, mode_x_tweak::Misc28MHz480),
};
#undef MODE_X_TWEAK


// The BIOS's own 31.5 kHz mode 13h, written back by a program over the re-timed mode:
// its clock and syncs of 400 lines, the sequencer's clocking mode, and CRTC 00h to 18h
// with 00h to 07h unprotected first.
namespace bios_mode_13h {
constexpr uint8_t Misc = 0x63;
constexpr uint8_t ClockingMode = 0x01;
constexpr uint8_t Unprotect = 0x0E;  // CRTC 11h with bit 7 clear
constexpr uint8_t Crtc[] = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00,
                            0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x8E,
                            0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF};
}  // namespace bios_mode_13h

template <typename Out>
void play_bios_mode_13h(Out out) {
    using namespace bios_mode_13h;
    out(SeqIndexPort, mode_x_tweak::SeqResetIndex);
    out(SeqDataPort, mode_x_tweak::SeqHeldInReset);
    out(MiscWritePort, Misc);
    out(SeqIndexPort, SeqClockingMode);
    out(SeqDataPort, ClockingMode);
    out(SeqIndexPort, mode_x_tweak::SeqResetIndex);
    out(SeqDataPort, mode_x_tweak::SeqRunning);
    out(CrtcColourPort, CrtcVSyncEnd);
    out(uint16_t(CrtcColourPort + 1), Unprotect);
    for (uint8_t index = 0; index < sizeof Crtc; ++index) {
        out(CrtcColourPort, index);
        out(uint16_t(CrtcColourPort + 1), Crtc[index]);
    }
}

// Plays the tweak's writes through out(port, value), in the order its programs make
// them: memory unchained, the clock changed with the sequencer held in reset, then the
// CRTC.
template <typename Out>
void play_mode_x_tweak(const ModeXTweak& tweak, Out out) {
    using namespace mode_x_tweak;
    out(SeqIndexPort, SeqMemoryMode);
    out(SeqDataPort, SeqUnchained);
    if (tweak.Misc != 0) {
        out(SeqIndexPort, SeqResetIndex);
        out(SeqDataPort, SeqHeldInReset);
        out(MiscWritePort, tweak.Misc);
        out(SeqIndexPort, SeqResetIndex);
        out(SeqDataPort, SeqRunning);
    }
    for (uint8_t i = 0; i < tweak.CrtcCount; ++i) {
        out(CrtcColourPort, tweak.Crtc[i].Index);
        out(uint16_t(CrtcColourPort + 1), tweak.Crtc[i].Value);
    }
}

// The tweak of that name, null when there is none.
inline const ModeXTweak* find_mode_x_tweak(const char* name) {
    for (const ModeXTweak& tweak : ModeXTweaks) {
        const char* a = tweak.Name;
        const char* b = name;
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        if (*a == *b) return &tweak;
    }
    return nullptr;
}
