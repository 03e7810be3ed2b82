// Where the picture sits on the monitor: the sync pulses moved by a position, and the
// CRTC's two skews. Every re-timing receives it whole from the resident options, whose
// layout holds it as one field.
#pragma once
#include <cstdint>

struct __attribute__((packed)) Placement {
    int16_t center_x;             // pixels the horizontal pulse moves
    int16_t center_y;             // lines the vertical pulse moves
    int16_t HorizontalSyncDelay;  // the horizontal sync skew in characters, two low bits
    int16_t HorizontalDispDelay;  // the display enable skew in characters, two low bits
};
static_assert(sizeof(Placement) == 8, "Placement layout");

// The ranges of the picture position and the two delays, as the command line accepts them.
constexpr int16_t CenterXMin = -16, CenterXMax = 16;
constexpr int16_t CenterYMin = -8, CenterYMax = 8;
constexpr int16_t DelayMin = 0, DelayMax = 3;
