// A modeline: one timing of a whole frame in the XFree86 text form that modeline
// generators and X servers write, and how it becomes a TimingRecord.
#pragma once
#include "hw/pll.h"
#include "timing/timing_check.h"
#include "timing/timing_record.h"
#include <cstdint>

struct Modeline {
    int32_t ClockHz;
    int16_t HDisplay, HSyncStart, HSyncEnd, HTotal;  // pixels
    int16_t VDisplay, VSyncStart, VSyncEnd, VTotal;  // lines of the frame (both fields)
    int16_t HSyncPositive, VSyncPositive;
    int16_t Interlace;
    int16_t DoubleScan;  // the vertical values count lines before doubling
};

// The picture sides accepted.
constexpr int16_t MinModelineSide = 1;
constexpr int16_t MaxModelineSide = 2048;
constexpr double HzPerMHz = 1000000;

// "[\"name\"] clock hdisp hsyncstart hsyncend htotal vdisp vsyncstart vsyncend vtotal
// [+hsync|-hsync] [+vsync|-vsync] [interlace] [doublescan]", clock in MHz, the words
// in any case, an optional "Modeline" first, the name in quotes or a word without
// them; a negative sync unless "+". Null when the text is such a modeline and the
// record it becomes is one the CRTC counts (timing_shape_fault), else what is wrong.
const char* read_modeline(const char* text, Modeline& modeline);

// The record laid out as the built-in timings are, its horizontal values in the whole
// characters the CRTC counts of the modeline's pixels (rounded down, so that its
// rates are the ones the monitor gets): blanking from the end of the
// picture to 8 pixels before the end of the line and from the end of the picture to
// the last line; an interlaced frame as per-field values (each frame value halved,
// rounded down: the CRTC adds the half line), a double-scanned one in scanned lines.
// The clock is the one the card's synthesiser achieves nearest to the modeline's,
// and the frequencies follow from it.
void modeline_to_timing(const Modeline& modeline, TimingRecord& timing);
