// The keys of the test pattern and what each does to the picture's settings. The
// arrows move the picture the way they point: the sync pulses move the other way, so
// right lowers center_x and up raises center_y.
#pragma once
#include "timing/placement.h"
#include <cstdint>

// As read_key (hw/platform.h) gives them.
constexpr uint16_t KeyEnter = 0x000D;
constexpr uint16_t KeyEscape = 0x001B;
constexpr uint16_t KeyUp = 0x4800;
constexpr uint16_t KeyDown = 0x5000;
constexpr uint16_t KeyLeft = 0x4B00;
constexpr uint16_t KeyRight = 0x4D00;
constexpr uint16_t KeyPageUp = 0x4900;
constexpr uint16_t KeyPageDown = 0x5100;

enum class KeyAction : uint8_t {
    Ignored,  // not a key of the pattern
    Changed,  // a setting moved one step
    Refused,  // the step would leave the setting's range: nothing changed
    NextMode,
    PreviousMode,
    Accept,  // Enter
    Cancel,  // Esc
};

// The pattern tunes the picture's placement as the resident copy's options hold it.
// `1` and `2` raise the sync and the display delay, `!` and `@` (the same keys with
// Shift on most keyboards) lower them.
KeyAction apply_tune_key(uint16_t key, Placement& placement);
