#include "timing/builtin_timings.h"

// One timing a row. Rows 640x476 and 640x480 are interlaced: 238 and 240 lines a field,
// blanking from line 240 in both. Row 256x240 has 264 lines at 15840 Hz.
// clang-format off
static constexpr TimingRecord Timing640x200 = {.HTotal = 896, .HDispEnd = 640, .HBlankStart = 640, .HSyncStart = 768, .HSyncEnd = 848, .HBlankEnd = 888, .VTotal = 263, .VDispEnd = 200, .VBlankStart = 200, .VSyncStart = 221, .VSyncEnd = 223, .VBlankEnd = 262, .Width = 640, .Height = 200, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 0, .ReservedFlag = 0, .DotClockHZ = 14138880, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing640x476 = {.HTotal = 864, .HDispEnd = 640, .HBlankStart = 640, .HSyncStart = 728, .HSyncEnd = 808, .HBlankEnd = 856, .VTotal = 263, .VDispEnd = 238, .VBlankStart = 240, .VSyncStart = 241, .VSyncEnd = 243, .VBlankEnd = 262, .Width = 640, .Height = 476, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 1, .ReservedFlag = 0, .DotClockHZ = 13633920, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing320x200 = {.HTotal = 432, .HDispEnd = 320, .HBlankStart = 320, .HSyncStart = 360, .HSyncEnd = 400, .HBlankEnd = 424, .VTotal = 263, .VDispEnd = 200, .VBlankStart = 200, .VSyncStart = 221, .VSyncEnd = 223, .VBlankEnd = 262, .Width = 320, .Height = 200, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 0, .ReservedFlag = 0, .DotClockHZ =  6816960, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing640x240 = {.HTotal = 864, .HDispEnd = 640, .HBlankStart = 640, .HSyncStart = 752, .HSyncEnd = 832, .HBlankEnd = 856, .VTotal = 263, .VDispEnd = 240, .VBlankStart = 240, .VSyncStart = 241, .VSyncEnd = 243, .VBlankEnd = 262, .Width = 640, .Height = 240, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 0, .ReservedFlag = 0, .DotClockHZ = 13633920, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing640x480 = {.HTotal = 864, .HDispEnd = 640, .HBlankStart = 640, .HSyncStart = 728, .HSyncEnd = 808, .HBlankEnd = 856, .VTotal = 263, .VDispEnd = 240, .VBlankStart = 240, .VSyncStart = 241, .VSyncEnd = 243, .VBlankEnd = 262, .Width = 640, .Height = 480, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 1, .ReservedFlag = 0, .DotClockHZ = 13633920, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing320x240 = {.HTotal = 432, .HDispEnd = 320, .HBlankStart = 320, .HSyncStart = 360, .HSyncEnd = 400, .HBlankEnd = 424, .VTotal = 263, .VDispEnd = 240, .VBlankStart = 240, .VSyncStart = 241, .VSyncEnd = 243, .VBlankEnd = 262, .Width = 320, .Height = 240, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 0, .ReservedFlag = 0, .DotClockHZ =  6816960, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing384x224 = {.HTotal = 520, .HDispEnd = 384, .HBlankStart = 384, .HSyncStart = 432, .HSyncEnd = 472, .HBlankEnd = 512, .VTotal = 263, .VDispEnd = 224, .VBlankStart = 224, .VSyncStart = 234, .VSyncEnd = 236, .VBlankEnd = 262, .Width = 384, .Height = 224, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 0, .ReservedFlag = 0, .DotClockHZ =  8205600, .HorzHZ = 15780, .VertHZ = 6000};
static constexpr TimingRecord Timing256x240 = {.HTotal = 344, .HDispEnd = 256, .HBlankStart = 256, .HSyncStart = 288, .HSyncEnd = 320, .HBlankEnd = 336, .VTotal = 264, .VDispEnd = 240, .VBlankStart = 240, .VSyncStart = 241, .VSyncEnd = 243, .VBlankEnd = 263, .Width = 256, .Height = 240, .HSyncNegative = 1, .VSyncNegative = 1, .DoubleScan = 0, .Interlace = 0, .ReservedFlag = 0, .DotClockHZ =  5448960, .HorzHZ = 15840, .VertHZ = 6000};

const BuiltinTimingEntry BuiltinTimingIndex[] = {
    {640, 200, &Timing640x200},
    {640, 476, &Timing640x476},
    {320, 200, &Timing320x200},
    {640, 240, &Timing640x240},
    {640, 480, &Timing640x480},
    {320, 240, &Timing320x240},
    {384, 224, &Timing384x224},
    {256, 240, &Timing256x240},
    {0, 0, nullptr},
};
// clang-format on

const TimingRecord DefaultTiming = Timing640x200;
