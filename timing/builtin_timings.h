// The built-in 15 kHz arcade timings, indexed by picture size, and the 640x200
// fallback handed out when no mode table entry has a requested size.
#pragma once
#include "timing/timing_record.h"
#include <cstdint>

struct BuiltinTimingEntry {
    int16_t Width;
    int16_t Height;
    const TimingRecord* Timing;
};

// Ended by an entry whose Width and Height are 0.
extern const BuiltinTimingEntry BuiltinTimingIndex[];
extern const TimingRecord DefaultTiming;
