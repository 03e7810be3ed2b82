#include "timing/builtin_timings.h"
#include "timing/crtc_timing.h"
#include <gtest/gtest.h>

namespace {

struct Pulse {
    int16_t start, end;
};

Pulse horizontal(int16_t center_x, TimingRecord t = DefaultTiming) {
    center_timing(t, center_x, 0);
    return {t.HSyncStart, t.HSyncEnd};
}

Pulse vertical(int16_t center_y, TimingRecord t = DefaultTiming) {
    center_timing(t, 0, center_y);
    return {t.VSyncStart, t.VSyncEnd};
}

TEST(CenterTiming, Horizontal) {
    struct Case {
        int16_t offset;
        Pulse pulse;
    };
    // 640x200: sync 768-848, picture to 640, line to 896.
    const Case cases[] = {{0, {768, 848}},    {16, {784, 864}},   {-16, {752, 832}},
                          {-130, {648, 728}}, {-120, {648, 728}}, {40, {800, 880}},
                          {32, {800, 880}},   {-121, {648, 728}}};
    for (const Case& c : cases) {
        Pulse p = horizontal(c.offset);
        EXPECT_EQ(p.start, c.pulse.start) << c.offset;
        EXPECT_EQ(p.end, c.pulse.end) << c.offset;
    }
}

TEST(CenterTiming, Vertical) {
    struct Case {
        int16_t offset;
        Pulse pulse;
    };
    // 640x200: sync lines 221-223, picture to 200, frame to 263.
    const Case cases[] = {{0, {221, 223}},   {-8, {213, 215}}, {8, {229, 231}}, {-30, {201, 203}},
                          {-20, {201, 203}}, {38, {259, 261}}, {50, {259, 261}}};
    for (const Case& c : cases) {
        Pulse p = vertical(c.offset);
        EXPECT_EQ(p.start, c.pulse.start) << c.offset;
        EXPECT_EQ(p.end, c.pulse.end) << c.offset;
    }
}

// Without an offset only the far limits hold: a pulse past them is pulled back, one
// too close to the picture stays.
TEST(CenterTiming, ZeroOffsetEnforcesOnlyTheFarLimits) {
    struct Sync {
        int16_t hstart, hend, vstart, vend;
    };
    struct Case {
        const char* name;
        Sync in, out;
    };
    const Case cases[] = {
        {"past the far limits", {860, 890, 260, 263}, {850, 880, 258, 261}},
        {"close to the picture", {640, 700, 200, 202}, {640, 700, 200, 202}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimingRecord t = DefaultTiming;
        t.HSyncStart = c.in.hstart;
        t.HSyncEnd = c.in.hend;
        t.VSyncStart = c.in.vstart;
        t.VSyncEnd = c.in.vend;
        center_timing(t, 0, 0);
        EXPECT_EQ(t.HSyncStart, c.out.hstart);
        EXPECT_EQ(t.HSyncEnd, c.out.hend);
        EXPECT_EQ(t.VSyncStart, c.out.vstart);
        EXPECT_EQ(t.VSyncEnd, c.out.vend);
    }
}

TEST(CenterTiming, LeavesBlankingAndTotals) {
    TimingRecord t = DefaultTiming;
    center_timing(t, 16, -8);
    EXPECT_EQ(t.HBlankStart, 640);
    EXPECT_EQ(t.HBlankEnd, 888);
    EXPECT_EQ(t.VBlankStart, 200);
    EXPECT_EQ(t.VBlankEnd, 262);
    EXPECT_EQ(t.HTotal, 896);
    EXPECT_EQ(t.VTotal, 263);
}

}  // namespace
