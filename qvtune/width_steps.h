// The picture's width on the monitor. A 15 kHz monitor sweeps the whole line in a fixed
// time, so the picture gets narrower when the line gets more characters and the pixel
// clock rises with them (each pixel is shorter), and wider the other way, the line
// rate staying where it was. The sync pulse keeps its length and its distance from the
// picture's centre in time, so the picture shrinks and grows about its centre.
#pragma once
#include "qvtune/tune_keys.h"
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include <cstdint>

// One character of the line fewer (wider > 0) or more (wider < 0), as long as the
// pulse stays where the centring lets a pulse go and the timing passes the checks of
// a user timing against monitor (null: none in force) with the copied-out block's
// true interlace; refused, and timing left,
// otherwise. The clock and the pulse are worked out from original, the timing before
// the first step, so that the steps keep the line rate and the picture's centre
// without adding up their roundings; a move of the pulse since stays.
KeyAction step_width(TimingRecord& timing, const TimingRecord& original, int16_t wider,
                     const MonitorRange* monitor);

// The part of the line the picture fills, in whole per cent.
int16_t width_percent(const TimingRecord& timing);
