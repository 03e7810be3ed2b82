// A timing as the CRTC counts it. The horizontal values are character clocks, the
// vertical ones lines; the totals and the display ends are held less the counts that
// the CRTC adds to them. A register takes a count's low bits, and the overflow and
// extension registers its high bits.
#pragma once
#include "timing/timing_record.h"
#include <cstdint>

struct CrtcCounts {
    TIMING_CRTC_FIELDS(TIMING_DECLARE_FIELD)
};

// A VGA's horizontal total runs 5 character clocks past the value in CRTC 0x00 and its
// display ends 1 past the value in 0x01; the frame ends 2 lines past the vertical
// total and the picture 1 past the vertical display end.
constexpr int16_t HTotalAddedCharacters = 5;
constexpr int16_t HDispEndAddedCharacters = 1;
constexpr int16_t VTotalAddedLines = 2;
constexpr int16_t VDispEndAddedLines = 1;

// The counts of a timing record in the system's 8-pixel character clocks.
CrtcCounts encode_crtc_counts(const TimingRecord& timing);
// The record's 12 CRTC fields, holding the counts as read from the CRTC, turned into
// pixels and lines for characters of character_pixels dots.
void decode_crtc_counts(ModeEntry& record, int16_t character_pixels);
