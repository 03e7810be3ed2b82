#include "timing/builtin_timings.h"
#include "timing/frequency.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Frequency, Horizontal) {
    EXPECT_EQ(horizontal_frequency(14138880, 896), 15780);
    EXPECT_EQ(horizontal_frequency(5448960, 344), 15840);
    EXPECT_EQ(horizontal_frequency(-14138880, 896), -15780);  // truncated toward zero
    EXPECT_EQ(horizontal_frequency(14138880, -896), -15780);
    EXPECT_EQ(horizontal_frequency(14138880, 0), 0);
    EXPECT_EQ(horizontal_frequency(std::numeric_limits<int32_t>::min(), -1),
              std::numeric_limits<int32_t>::min());
}

TEST(Frequency, Vertical) {
    EXPECT_EQ(vertical_frequency(14138880, 896, 263, 0), 6000);
    EXPECT_EQ(vertical_frequency(5448960, 344, 264, 0), 6000);
    EXPECT_EQ(vertical_frequency(13633920, 864, 263, 1), 5988);
    EXPECT_EQ(vertical_frequency(13633920, 864, 263, 0), 6000);
    EXPECT_EQ(vertical_frequency(13633920, 864, 263, -1), 5988);  // any non-zero flag
    EXPECT_EQ(vertical_frequency(13633920, 864, 263, 2), 5988);
    EXPECT_EQ(vertical_frequency(25175000, 800, 449, 0), 7008);
    EXPECT_EQ(vertical_frequency(-14138880, 896, 263, 0), -6000);
}

TEST(Frequency, VerticalWithoutLinesIsZero) {
    EXPECT_EQ(vertical_frequency(14138880, 0, 263, 0), 0);
    EXPECT_EQ(vertical_frequency(14138880, 896, 0, 0), 0);
    // Half a line per interlaced frame keeps the product non-zero.
    EXPECT_EQ(vertical_frequency(1000, 10, 0, 1), 20000);
}

// The stored frequencies of the built-in rows are what their clocks give, except the
// interlaced rows, whose frames are half a line longer than stored.
TEST(Frequency, BuiltinTimingsMatchTheirClocks) {
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Width != 0; e++) {
        const TimingRecord& t = *e->Timing;
        EXPECT_EQ(horizontal_frequency(t.DotClockHZ, t.HTotal), t.HorzHZ)
            << e->Width << "x" << e->Height;
        EXPECT_EQ(vertical_frequency(t.DotClockHZ, t.HTotal, t.VTotal, t.Interlace),
                  t.Interlace ? 5988 : 6000)
            << e->Width << "x" << e->Height;
    }
}

TEST(Frequency, DisplayedHeight) {
    struct Case {
        int16_t vdisp, double_scan, interlace, height;
    };
    const Case cases[] = {{240, 0, 1, 480}, {400, 1, 0, 200},  {240, 1, 1, 240},
                          {201, 1, 0, 100}, {200, 0, 0, 200},  {240, 0, -1, 480},
                          {400, 2, 0, 200}, {-201, 1, 0, -100}};
    for (const Case& c : cases)
        EXPECT_EQ(displayed_height(c.vdisp, c.double_scan, c.interlace), c.height)
            << c.vdisp << " " << c.double_scan << " " << c.interlace;
}

}  // namespace
