// QVTUNE /T's keys on the simulated PC: each arrow and delay key changes the resident
// copy's settings one step and the monitor receives it at once, a step past a range
// beeps, the page keys go through the modes; Enter keeps the settings and prints the
// QUORVEL lines of the whole set-up, Esc puts them back, and the text screen comes back
// either way.
#include "qvtune/qvtune.h"
#include "tests/unit/qvtune_pattern_fixture.h"
#include <gtest/gtest.h>

namespace {

// On the 640x200 timing of mode 122 the horizontal pulse starts at 768 + center_x
// pixels, placed in whole characters, and may go from 648 to 880; the vertical one at
// 221 + center_y. So an arrow goes to the next setting that moves the pulse: from 0 a
// step right is -1 (one character earlier) and the next -9, a step left 8.
TEST_F(QvtunePattern, EveryArrowMovesThePictureOrBeepsAndEnterPrintsWhatDiffers) {
    struct Case {
        const char* name;
        std::vector<std::string> install;
        std::string keys;
        int16_t x, y, sync, disp;
        const char* output;
    };
    const std::string F1("\0;", 2), F2("\0<", 2), F3("\0=", 2), F5("\0?", 2);
    const Case cases[] = {
        {"right and up", {}, Right + Right + Right + Up + Up + Enter, -9, 2, 0, 0,
         "\aQUORVEL -x-9 -y2\n"},
        {"left and down", {}, Left + Down + Enter, 8, -1, 0, 0, "QUORVEL -x8 -y-1\n"},
        {"from a setting between two places", {"-x-16"}, Left + Enter, -8, 0, 0, 0,
         "QUORVEL -x-8\n"},
        {"delays", {}, "112@" + Enter, 0, 0, 2, 0, "QUORVEL /12\n"},
        {"delays back", {"-13", "-21"}, "!2" + Enter, 0, 0, 2, 2, "QUORVEL /12 /22\n"},
        {"delay keys of any layout", {}, F1 + F1 + F3 + F2 + Enter, 0, 0, 1, 1,
         "QUORVEL /11 /21\n"},
        {"other keys", {"-x5"}, "q" + F5 + Enter, 5, 0, 0, 0, "QUORVEL -x5\n"},
        {"nothing changed", {}, Enter, 0, 0, 0, 0, "QUORVEL\n"},
        {"past the ends", {"-x16", "-y-8", "-13"}, Left + Down + "1" + Right + Enter, 15, -8, 3,
         0, "\a\a\aQUORVEL -x15 -y-8 /13\n"},
        {"lower ends", {"-x-16", "-y8"}, Right + Up + "!@" + Enter, -16, 8, 0, 0,
         "\a\a\a\aQUORVEL -x-16 -y8\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install_with(c.install);
        sim::RunResult result = qvtune({"/T"}, c.keys);
        EXPECT_EQ(result.exit_code, TuneDone);
        EXPECT_EQ(pc.console(), c.output);
        EXPECT_EQ(options().Picture.center_x, c.x);
        EXPECT_EQ(options().Picture.center_y, c.y);
        EXPECT_EQ(options().Picture.HorizontalSyncDelay, c.sync);
        EXPECT_EQ(options().Picture.HorizontalDispDelay, c.disp);
        EXPECT_EQ(bios_mode(), 0x03);
        EXPECT_EQ(pc.keys_waiting(), 0u);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
}
// Each step is in the resident copy at once, and the mode is set again with it: the
// monitor receives the moved pulses while the pattern is still up.
TEST_F(QvtunePattern, EachStepReachesTheMonitorAndEscPutsEverythingBack) {
    install_with({"-x2", "-y1", "-11"});
    std::vector<int> hsync, vsync;
    sim::RunResult result = qvtune({"/T", "122"},
                                   Right + Right + Right + Right + Right + Right + Right + Right +
                                       Right + Right + Up + "2" + Escape,
                                   [&]() {
                                       sim::MonitorView v = pc.monitor();
                                       hsync.push_back(v.hsync_start);
                                       vsync.push_back(v.vsync_start);
                                   });
    EXPECT_EQ(result.exit_code, TuneDone);
    // The third step right would need -17: it and the seven after it beep.
    EXPECT_EQ(pc.console(), std::string(8, '\a'));
    ASSERT_EQ(hsync.size(), 13u);
    // One character later than the pulse's place, for the sync delay of 1.
    EXPECT_EQ(hsync[0], 776);   // -x2
    EXPECT_EQ(hsync[1], 768);   // -x-1
    EXPECT_EQ(hsync[2], 760);   // -x-9
    EXPECT_EQ(hsync[10], 760);  // still -x-9
    EXPECT_EQ(hsync[12], 760);  // the display delay leaves the pulse
    EXPECT_EQ(vsync[10], 222);  // -y1
    EXPECT_EQ(vsync[11], 223);  // -y2
    EXPECT_EQ(options().Picture.center_x, 2);
    EXPECT_EQ(options().Picture.center_y, 1);
    EXPECT_EQ(options().Picture.HorizontalSyncDelay, 1);
    EXPECT_EQ(options().Picture.HorizontalDispDelay, 0);
    EXPECT_EQ(bios_mode(), 0x03);
}
// QVTUNE's own 320x240 starts its horizontal pulse 16 pixels after the picture, and
// the vertical one two lines after it: one character right and one line down are all
// the centring can give, and the keys past them beep.
TEST_F(QvtunePattern, APulseAtTheEdgeOfTheBlankingBeepsInsteadOfMoving) {
    install_with({});
    ASSERT_EQ(run({"320", "240", "/A"}).exit_code, TuneDone);
    std::vector<int> hsync, vsync;
    qvtune({"/T", "12c"}, Right + Right + Right + Down + Down + Enter, [&]() {
        sim::MonitorView v = pc.monitor();
        hsync.push_back(v.hsync_start);
        vsync.push_back(v.vsync_start);
    });
    // The timing /A added is part of the set-up: a fresh copy needs its -# record.
    EXPECT_EQ(pc.console(), "\a\a\aQUORVEL -x-1 -y-1 -# 424 320 320 336 368 416 261 240 240 242 "
                            "245 260 1 1 0 0 0 6639395 15658 5999\n");
    ASSERT_EQ(hsync.size(), 6u);
    EXPECT_EQ(hsync[1], hsync[0] - 8);
    EXPECT_EQ(hsync[3], hsync[1]);
    EXPECT_EQ(vsync[4], vsync[0] - 1);
    EXPECT_EQ(vsync[5], vsync[4]);
}
TEST_F(QvtunePattern, PageKeysGoThroughTheListAndBeepAtItsEnds) {
    install_with({});
    std::vector<uint32_t> formats;
    qvtune({"/T"}, PageUp + PageDown + PageDown + Escape, [&]() {
        formats.push_back(pc.card_reg(0x5C) >> 18 & 7);  // bytes per pixel less 1
    });
    EXPECT_EQ(pc.console(), "\a");
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_EQ(formats[0], 0u);  // 122, 8 bits
    EXPECT_EQ(formats[1], 0u);
    EXPECT_EQ(formats[2], 1u);  // 123, 16 bits
    EXPECT_EQ(formats[3], 0u);  // 124
}

}  // namespace
