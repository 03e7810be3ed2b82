// The steps the picture can make on the monitor. The CRTC places the horizontal sync
// pulse in whole 8-pixel characters and the vertical one in whole lines, and the
// centring stops a pulse at the edges of the blanking; so a setting may change without
// moving the picture. A step here is always one the monitor sees: one character or one
// line, or none at all.
#pragma once
#include "qvtune/tune_keys.h"
#include "timing/timing_record.h"
#include <cstdint>

// Where the pulses of a timing start once centred: the first pixel of the character
// the horizontal pulse starts in, and the line of the vertical one.
struct SyncPlace {
    int16_t HSync;
    int16_t VSync;
};
SyncPlace centred_place(const TimingRecord& timing, int16_t center_x, int16_t center_y);

// The timing with its pulses at the earliest start and at the latest end that the
// centring lets them reach: the edges of the blanking.
void pulse_limits(const TimingRecord& timing, TimingRecord& earliest, TimingRecord& latest);

// How far the pulses of a centred timing can still move, in characters and lines, each
// way the picture moves.
struct PorchRoom {
    int16_t Left, Right, Up, Down;
};
PorchRoom porch_room(const TimingRecord& centred);

// Moving every mode: center_x or center_y goes to the nearest value in its range at
// which timing's pulse moves that way. Refused, and settings left, when none does.
KeyAction step_all_modes(const TimingRecord& timing, SyncMove move, Placement& settings);

// Moving one mode: timing's own pulse goes one character or one line that way, as
// long as it stays where the centring lets a pulse go and the monitor sees it move.
KeyAction step_one_mode(TimingRecord& timing, SyncMove move, const Placement& settings);
