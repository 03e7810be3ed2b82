#include "timing/builtin_timings.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(BuiltinTimings, IndexHoldsEightTimingsInOrder) {
    const int16_t sizes[][2] = {{640, 200}, {640, 476}, {320, 200}, {640, 240},
                                {640, 480}, {320, 240}, {384, 224}, {256, 240}};
    int count = 0;
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Width != 0 || e->Height != 0;
         e++, count++) {
        ASSERT_LT(count, 8);
        EXPECT_EQ(e->Width, sizes[count][0]);
        EXPECT_EQ(e->Height, sizes[count][1]);
        ASSERT_NE(e->Timing, nullptr);
        EXPECT_EQ(e->Timing->Width, e->Width);
        EXPECT_EQ(e->Timing->Height, e->Height);
        // Programs see the displayed lines, doubled for the interlaced rows.
        EXPECT_EQ(e->Timing->Height,
                  e->Timing->Interlace ? 2 * e->Timing->VDispEnd : e->Timing->VDispEnd);
        EXPECT_EQ(e->Timing->Width, e->Timing->HDispEnd);
        EXPECT_EQ(e->Timing->HTotal % 8, 0);
    }
    EXPECT_EQ(count, 8);
    EXPECT_EQ(BuiltinTimingIndex[8].Timing, nullptr);
}

TEST(BuiltinTimings, Rows) {
    const TimingRecord& r2 = *BuiltinTimingIndex[1].Timing;
    EXPECT_EQ(r2.VDispEnd, 238);
    EXPECT_EQ(r2.VBlankStart, 240);
    EXPECT_EQ(r2.Interlace, 1);
    const TimingRecord& r8 = *BuiltinTimingIndex[7].Timing;
    EXPECT_EQ(r8.HTotal, 344);
    EXPECT_EQ(r8.VTotal, 264);
    EXPECT_EQ(r8.VBlankEnd, 263);
    EXPECT_EQ(r8.DotClockHZ, 5448960);
    EXPECT_EQ(r8.HorzHZ, 15840);
    const TimingRecord& r7 = *BuiltinTimingIndex[6].Timing;
    EXPECT_EQ(r7.HSyncStart, 432);
    EXPECT_EQ(r7.VSyncStart, 234);
    EXPECT_EQ(r7.DotClockHZ, 8205600);
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Timing; e++) {
        EXPECT_EQ(e->Timing->HSyncNegative, 1);
        EXPECT_EQ(e->Timing->VSyncNegative, 1);
        EXPECT_EQ(e->Timing->DoubleScan, 0);
        EXPECT_EQ(e->Timing->ReservedFlag, 0);
        EXPECT_EQ(e->Timing->VertHZ, 6000);
    }
}

TEST(BuiltinTimings, DefaultIsThe640x200Row) {
    const TimingRecord expected = {896, 640, 640, 768, 848, 888, 263, 200, 200,      221,   223,
                                   262, 640, 200, 1,   1,   0,   0,   0,   14138880, 15780, 6000};
    EXPECT_EQ(std::memcmp(&DefaultTiming, &expected, sizeof expected), 0);
    EXPECT_EQ(std::memcmp(BuiltinTimingIndex[0].Timing, &expected, sizeof expected), 0);
    EXPECT_NE(&DefaultTiming, BuiltinTimingIndex[0].Timing);
}

}  // namespace
