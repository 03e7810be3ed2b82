// The keys of the test pattern and what each does to the picture's settings. The
// arrows move the picture the way they point: the sync pulses move the other way, so
// right moves them earlier and up later.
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
constexpr uint16_t KeyF1 = 0x3B00;
constexpr uint16_t KeyF2 = 0x3C00;
constexpr uint16_t KeyF3 = 0x3D00;
constexpr uint16_t KeyF4 = 0x3E00;

// The way an arrow moves the sync pulses: by -1 or 1 on one axis, 0 on the other; or
// the way + and - change the picture's width: 1 a character wider, -1 narrower.
struct SyncMove {
    int16_t Horizontal;
    int16_t Vertical;
    int16_t Wider;
};

enum class KeyAction : uint8_t {
    Ignored,      // not a key of the pattern
    Changed,      // a setting moved one step
    Refused,      // the step would change nothing on the monitor: nothing changed
    Move,         // an arrow, + or -: the pulses or the width change as the SyncMove says
    SwitchScope,  // between moving every mode and moving the mode on screen alone
    NextMode,
    PreviousMode,
    Save,    // S: into QUORVEL.CFG
    Accept,  // Enter
    Cancel,  // Esc
};

// The pattern tunes the picture's placement as the resident copy's options hold it.
// The delay keys step the delays at once: `1` and `2` (or F1 and F3) raise the sync
// and the display delay, `!` and `@` (Shift with 1 and 2 on a US keyboard, or F2 and
// F4 on any) lower them. An arrow, `+` or `-` (on the main keys or the keypad) fills
// move.
KeyAction apply_tune_key(uint16_t key, Placement& placement, SyncMove& move);
