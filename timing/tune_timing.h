// The first steps of every re-timing sequence, on its private copy of the timing.
#pragma once
#include <cstdint>
#include "hw/pll.h"
#include "timing/timing_record.h"

// Moves the sync pulses for the picture position and replaces the dot clock by the
// one the synthesiser achieves with the setting found for it.
void tune_timing(TimingRecord& timing, PllSetting& setting, int16_t center_x, int16_t center_y);
