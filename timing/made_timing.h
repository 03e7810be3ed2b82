// A timing the installer made from a modeline (modeline_to_timing), as the resident
// block keeps it: only the words that such a record does not derive. Its blanking is
// the layout's own (from the end of the picture to one character before the end of
// the line, and to the last line), its picture as wide as its display, and its
// frequencies, which no re-timing programs, are not kept.
#pragma once
#include "timing/timing_record.h"
#include <cstdint>

struct __attribute__((packed)) MadeTiming {
    int16_t Width;  // 0: no timing
    int16_t Height;
    int16_t HTotal, HSyncStart, HSyncEnd;
    int16_t VTotal, VDispEnd, VSyncStart, VSyncEnd;
    int16_t HSyncNegative, VSyncNegative, DoubleScan, Interlace;
    int32_t DotClockHZ;
    // The record it stands for.
    operator TimingRecord() const;
};
static_assert(sizeof(MadeTiming) == 30, "MadeTiming layout");

// The made record as the block keeps it; the zero record (no timing) stays zero.
void keep_made_timing(MadeTiming& made, const TimingRecord& timing);
// The record the made timing stands for, its frequencies 0.
void made_timing_record(TimingRecord& timing, const MadeTiming& made);

inline MadeTiming::operator TimingRecord() const {
    TimingRecord timing;
    made_timing_record(timing, *this);
    return timing;
}
