#include "timing/builtin_timings.h"

// HTotal, HDispEnd, HBlankStart, HSyncStart, HSyncEnd, HBlankEnd, VTotal, VDispEnd,
// VBlankStart, VSyncStart, VSyncEnd, VBlankEnd, Width, Height, HSyncNegative,
// VSyncNegative, DoubleScan, Interlace, ReservedFlag, DotClockHZ, HorzHZ, VertHZ.
static constexpr TimingRecord Timing640x200 = {896, 640, 640, 768,      848,   888, 263, 200,
                                               200, 221, 223, 262,      640,   200, 1,   1,
                                               0,   0,   0,   14138880, 15780, 6000};
// Interlaced: 238 lines per field, blanking still from line 240.
static constexpr TimingRecord Timing640x476 = {864, 640, 640, 728,      808,   856, 263, 238,
                                               240, 241, 243, 262,      640,   476, 1,   1,
                                               0,   1,   0,   13633920, 15780, 6000};
static constexpr TimingRecord Timing320x200 = {432, 320, 320, 360,     400,   424, 263, 200,
                                               200, 221, 223, 262,     320,   200, 1,   1,
                                               0,   0,   0,   6816960, 15780, 6000};
static constexpr TimingRecord Timing640x240 = {864, 640, 640, 752,      832,   856, 263, 240,
                                               240, 241, 243, 262,      640,   240, 1,   1,
                                               0,   0,   0,   13633920, 15780, 6000};
static constexpr TimingRecord Timing640x480 = {864, 640, 640, 728,      808,   856, 263, 240,
                                               240, 241, 243, 262,      640,   480, 1,   1,
                                               0,   1,   0,   13633920, 15780, 6000};
static constexpr TimingRecord Timing320x240 = {432, 320, 320, 360,     400,   424, 263, 240,
                                               240, 241, 243, 262,     320,   240, 1,   1,
                                               0,   0,   0,   6816960, 15780, 6000};
static constexpr TimingRecord Timing384x224 = {520, 384, 384, 432,     472,   512, 263, 224,
                                               224, 234, 236, 262,     384,   224, 1,   1,
                                               0,   0,   0,   8205600, 15780, 6000};
// 264 lines at 15840 Hz.
static constexpr TimingRecord Timing256x240 = {344, 256, 256, 288,     320,   336, 264, 240,
                                               240, 241, 243, 263,     256,   240, 1,   1,
                                               0,   0,   0,   5448960, 15840, 6000};

const BuiltinTimingEntry BuiltinTimingIndex[] = {
    {640, 200, &Timing640x200}, {640, 476, &Timing640x476}, {320, 200, &Timing320x200},
    {640, 240, &Timing640x240}, {640, 480, &Timing640x480}, {320, 240, &Timing320x240},
    {384, 224, &Timing384x224}, {256, 240, &Timing256x240}, {0, 0, nullptr},
};

const TimingRecord DefaultTiming = Timing640x200;
