// A timing record written to the CRTC: the sync pulses moved for the picture position,
// the standard timing registers with the two skews, the card's extension registers
// with the high bits, and the sync polarities.
#pragma once
#include "timing/placement.h"
#include "timing/timing_record.h"
#include <cstdint>

// Moves the sync pulses by center_x pixels and center_y lines, keeping each pulse
// inside the blanking: 8 pixels after the picture to 16 before the line's end, one
// line after the picture to two before the frame's end.
void center_timing(TimingRecord& timing, int16_t center_x, int16_t center_y);
// A smaller picture of width x height (dots and lines, at most the timing's own) in the
// timing: its display and blanking end where the picture does, and the sync pulses move
// back by half of what it leaves over, in whole characters and lines, so that the
// picture sits in the middle of the tube; totals, clock and pulse lengths stay. An
// interlaced timing shows every second line of it.
void hold_picture(TimingRecord& timing, int16_t width, int16_t height);
// The placement's two delays go into the skews. Leaves CRTC 0x00 to 0x07 writable and
// double scan off.
void program_crtc_timing(const TimingRecord& timing, const Placement& placement);
void program_extended_crtc(const TimingRecord& timing);
void set_sync_polarity(int16_t hsync_negative, int16_t vsync_negative);
