#include "resident_fixture.h"
#include "timing/builtin_timings.h"
#include "timing/retime.h"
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

// Each built-in timing as the monitor receives it when a program sets its 8-bit VBE
// mode: the picture (one field of the interlaced 640x476 and 640x480), the totals, the
// sync pulses with both polarities negative, and the line rate: 15780 Hz, 15840 Hz
// for the 264 lines of 256x240.
struct OnTheMonitor {
    uint16_t mode;
    int width, height;
    int htotal, hsync_start, hsync_end;
    int vtotal, vsync_start, vsync_end;
    bool operator==(const OnTheMonitor&) const = default;
};

void PrintTo(const OnTheMonitor& t, std::ostream* os) {
    *os << std::hex << "mode 0x" << t.mode << std::dec << ": " << t.width << "x" << t.height
        << ", htotal " << t.htotal << ", hsync " << t.hsync_start << "-" << t.hsync_end
        << ", vtotal " << t.vtotal << ", vsync " << t.vsync_start << "-" << t.vsync_end;
}

class BuiltinTimingOnTheMonitor : public ResidentFixture {};

TEST_F(BuiltinTimingOnTheMonitor, EachModeShowsItsTiming) {
    // clang-format off
    const OnTheMonitor rows[] = {
        // mode, picture, horizontal total and sync, vertical total and sync
        {0x122, 640, 200,  896, 768, 848,  263, 221, 223},
        {0x124, 640, 238,  864, 728, 808,  263, 241, 243},
        {0x126, 320, 200,  432, 360, 400,  263, 221, 223},
        {0x128, 640, 240,  864, 752, 832,  263, 241, 243},
        {0x12A, 640, 240,  864, 728, 808,  263, 241, 243},
        {0x12C, 320, 240,  432, 360, 400,  263, 241, 243},
        {0x12E, 384, 224,  520, 432, 472,  263, 234, 236},
        {0x130, 256, 240,  344, 288, 320,  264, 241, 243},
    };
    // clang-format on
    for (const OnTheMonitor& row : rows) {
        ASSERT_EQ(int10(VbeSetMode, row.mode).AX, VbeSuccess);
        sim::MonitorView m = pc.monitor();
        EXPECT_EQ((OnTheMonitor{row.mode, m.active_width, m.active_height, m.htotal, m.hsync_start,
                                m.hsync_end, m.vtotal, m.vsync_start, m.vsync_end}),
                  row);
        EXPECT_TRUE(m.hsync_negative && m.vsync_negative && !m.double_scan) << row.mode;
        EXPECT_NEAR(m.hfreq_hz, row.vtotal == 264 ? 15840 : 15780, 5) << row.mode;
        EXPECT_NEAR(m.vfreq_hz, 60.0, 0.05) << row.mode;
    }
}

// A picture size that no timing has, in a VGA graphics re-timing, reaches the monitor
// as the 640x200 timing; a user timing that replaced the table's 640x200 entry does
// not change that fallback.
TEST_F(BuiltinTimingOnTheMonitor, ASizeWithoutATimingGetsThe640x200Timing) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "640x200 entry replaced" : "fresh table");
        if (replaced) {
            ModeEntry entry{};
            TimingRecord user = DefaultTiming;
            user.DotClockHZ = 25175000;
            timing_to_mode_entry(entry, user);
            ASSERT_EQ(mode_table_add(entry), 1);
        }
        int10(0x0012);
        retime_vga_picture(1024, 768, Placement{}, 0);
        sim::MonitorView m = pc.monitor();
        EXPECT_EQ(m.active_width, 640);
        EXPECT_EQ(m.active_height, 200);
        EXPECT_EQ(m.htotal, 896);
        EXPECT_EQ(m.hsync_start, 768);
        EXPECT_NEAR(m.hfreq_hz, 15780, 5);
    }
}

}  // namespace
