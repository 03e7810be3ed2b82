// The timer hook: the previous handler on every tick, then the Mode X countdown that a
// mode 13h set starts, ending in a re-timing from the CRTC's current picture size.
#include "resident_fixture.h"
#include "timing/capture.h"
#include "timing/frequency.h"
#include <iterator>

namespace {

class TimerHook : public ResidentFixture {
protected:
    // The previous timer handler, watched: what the countdown and the monitor were
    // when it ran.
    std::vector<uint8_t> countdown_seen;
    std::vector<double> hfreq_seen;
    static constexpr FarAddress TimerSpy{0x0300, 0xE000};

    void SetUp() override {
        ResidentFixture::SetUp();
        pc.install_handler(TimerSpy, [this](RegisterFrame& regs, uint16_t& flags) {
            countdown_seen.push_back(block().ModeXCountdown);
            hfreq_seen.push_back(pc.monitor().hfreq_hz);
            pc.call_handler(pc.bios_timer_handler(), regs, flags);
        });
        chain_timer(*copy, TimerSpy);
        block().Modes.Slot[LastModeXSlot].Width = NotCaptured;
    }

    // Whether a tick has re-timed Mode X since the last look. The mode 13h set already
    // gives the monitor its 640x200 picture, so the sign is the capture: a width in the
    // last Mode X record, which the look takes out again.
    static constexpr int16_t NotCaptured = -1;
    bool retimed() {
        ModeEntry& last = block().Modes.Slot[LastModeXSlot];
        bool captured = last.Width != NotCaptured;
        last.Width = NotCaptured;
        return captured;
    }
    bool at_15_khz() { return pc.monitor().hfreq_hz < 20000; }

    // The 19 fields of a captured record as -i reports them, in its order: the rates
    // reckoned from the clock and the totals.
    static std::vector<int32_t> reported(const ModeEntry& e) {
        return {e.Width,     e.Height,      e.HTotal,     e.HDispEnd,   e.HBlankStart,
                e.HSyncStart, e.HSyncEnd,   e.HBlankEnd,  e.VTotal,     e.VDispEnd,
                e.VBlankStart, e.VSyncStart, e.VSyncEnd,  e.VBlankEnd,  e.DoubleScan,
                e.Interlace, e.DotClockHZ,  horizontal_frequency(e.DotClockHZ, e.HTotal),
                vertical_frequency(e.DotClockHZ, e.HTotal, e.VTotal, 0)};
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) pc.tick();
    }

    // Mode X 320x240 as its programs write it over mode 13h: unchained, the 25 MHz clock
    // with the syncs of 480 lines, the CRTC reprogrammed for 480 lines of 525, shown as
    // rows of two, byte addressing. The horizontal timing stays the BIOS's.
    void program_mode_x_320x240() {
        pc.out8(0x3C4, 0x04);
        pc.out8(0x3C5, 0x06);
        pc.out8(0x3C4, 0x00);
        pc.out8(0x3C5, 0x01);
        pc.out8(0x3C2, 0xE3);
        pc.out8(0x3C4, 0x00);
        pc.out8(0x3C5, 0x03);
        const std::pair<uint8_t, uint8_t> crtc[] = {
            {0x11, 0x2C}, {0x06, 0x0D}, {0x07, 0x3E}, {0x09, 0x41}, {0x10, 0xEA}, {0x11, 0xAC},
            {0x12, 0xDF}, {0x14, 0x00}, {0x15, 0xE7}, {0x16, 0x06}, {0x17, 0xE3}};
        for (auto [index, value] : crtc) {
            pc.out8(0x3D4, index);
            pc.out8(0x3D5, value);
        }
    }
};

TEST_F(TimerHook, AnIdleTickOnlyRunsThePreviousHandler) {
    uint32_t before = pc.bios_ticks();
    pc.clear_port_log();
    pc.tick();
    EXPECT_EQ(pc.bios_ticks(), before + 1);
    EXPECT_TRUE(pc.port_log().empty());
    EXPECT_EQ(countdown_seen, std::vector<uint8_t>{0});
}

TEST_F(TimerHook, TheFifthTickAfterMode13hRetimesItFromTheCapturedSize) {
    int10(0x0013);
    // The mode set itself re-times the BIOS's 31.5 kHz mode 13h: the monitor gets 15 kHz
    // from the set on, every tick of the wait included.
    EXPECT_NEAR(pc.monitor().hfreq_hz, 15780, 40);
    uint32_t before = pc.bios_ticks();
    for (uint8_t expected = 2; expected <= 5; ++expected) {
        pc.tick();
        EXPECT_EQ(block().ModeXCountdown, expected);
        EXPECT_FALSE(retimed());
    }
    pc.tick();
    EXPECT_EQ(block().ModeXCountdown, 0);
    // The previous handler ran first on every tick, the re-timing one included.
    EXPECT_EQ(countdown_seen, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    for (double hfreq : hfreq_seen) EXPECT_NEAR(hfreq, 15780, 40);
    EXPECT_EQ(pc.bios_ticks(), before + 5);

    // What the BIOS set, as before the mode set re-timed it: 320 pixels of 8-dot
    // characters counted in dots, 640 x 400 lines over rows of 2.
    const ModeEntry& captured = block().Modes.Slot[LastModeXSlot];
    EXPECT_EQ(captured.HTotal, 800);
    EXPECT_EQ(captured.HDispEnd, 640);
    EXPECT_EQ(captured.VTotal, 449);
    EXPECT_EQ(captured.VDispEnd, 400);
    EXPECT_EQ(captured.Width, 640);
    EXPECT_EQ(captured.Height, 200);
    EXPECT_EQ(captured.ModeNumber, NoMode);
    EXPECT_EQ(captured.RealMode, NoMode);
    EXPECT_EQ(captured.DotClockHZ, 25175000);
    EXPECT_TRUE(retimed());

    sim::MonitorView view = pc.monitor();
    EXPECT_NEAR(view.hfreq_hz, 15780, 40);
    EXPECT_EQ(view.active_width, 640);
    EXPECT_EQ(view.active_height, 200);
    EXPECT_EQ((pc.crtc(0x09) & 0x1F) + 1, 1);

    pc.clear_port_log();
    pc.tick();
    EXPECT_TRUE(pc.port_log().empty());
}

// The capture finds what the program wrote over the BIOS's mode 13h, the registers it
// left (the horizontal ones here) as the BIOS set them, not as the mode set re-timed
// them; a register it wrote with the re-timing's own value (CRTC 16h: 06h) as written.
TEST_F(TimerHook, AModeXVariantWrittenAfterTheModeSetGetsTheTimingOfItsSize) {
    int10(0x0013);
    program_mode_x_320x240();
    ticks(5);
    const ModeEntry& captured = block().Modes.Slot[LastModeXSlot];
    EXPECT_EQ(reported(captured),
              (std::vector<int32_t>{640, 240, 800, 640, 640, 672, 768, 784, 527, 480, 487, 490,
                                    492, 518, 0, 0, 25175000, 31468, 5971}));
    sim::MonitorView view = pc.monitor();
    EXPECT_NEAR(view.hfreq_hz, 15780, 40);
    EXPECT_EQ(view.htotal, 864);
    EXPECT_EQ(view.vtotal, 263);
    EXPECT_EQ(view.active_width, 640);
    EXPECT_EQ(view.active_height, 240);
}

TEST_F(TimerHook, AWaitOfOneRetimesOnTheFirstTick) {
    options().ModeXWaitTime = 1;
    int10(0x0013);
    pc.tick();
    EXPECT_TRUE(retimed());
    EXPECT_EQ(block().ModeXCountdown, 0);
}

TEST_F(TimerHook, ASecondMode13hSetStartsTheCountAgain) {
    int10(0x0013);
    ticks(3);
    int10(0x0013);
    ticks(4);
    EXPECT_FALSE(retimed());
    pc.tick();
    EXPECT_TRUE(retimed());
}

// A program that leaves mode 13h within the wait must not get its new mode re-timed
// from the registers as a Mode X picture when the count would have run out.
struct LaterModeSet {
    const char* what;
    uint16_t ax, bx;
    bool ends_countdown;
};
const LaterModeSet LaterModeSets[] = {
    {"text mode 3", 0x0003, 0, true},
    {"text mode 3 keeping the display memory", 0x0083, 0, true},
    {"mode 12h", 0x0012, 0, true},
    {"a mode number past 13h", 0x006A, 0, true},
    {"the added VBE mode 640x200", 0x4F02, 0x4122, true},
    {"the card's own 1024x768", 0x4F02, 0x4105, true},
    {"mode 13h keeping the display memory", 0x0093, 0, false},
    {"a VBE mode that is not offered", 0x4F02, 0x4101, false},
};

TEST_F(TimerHook, AnotherModeSetEndsAPendingCountdown) {
    for (const LaterModeSet& c : LaterModeSets) {
        SCOPED_TRACE(c.what);
        int10(0x0003);
        int10(0x0013);
        ticks(2);
        int10(c.ax, c.bx);
        EXPECT_EQ(block().ModeXCountdown == 0, c.ends_countdown);
        std::vector<uint8_t> crtc;
        for (uint8_t i = 0; i < 0x19; ++i) crtc.push_back(pc.crtc(i));
        retimed();
        ticks(5);
        std::vector<uint8_t> after;
        for (uint8_t i = 0; i < 0x19; ++i) after.push_back(pc.crtc(i));
        EXPECT_EQ(retimed(), !c.ends_countdown) << "re-timed by the timer";
        if (c.ends_countdown) {
            EXPECT_EQ(after, crtc) << "the new mode kept its timing";
        }
        EXPECT_EQ(block().ModeXCountdown, 0);
    }
}

TEST_F(TimerHook, AModeSetEndsTheCountdownWithTheVgaHookOff) {
    int10(0x0013);
    options().VgaHookEnabled = 0;
    int10(0x0003);
    EXPECT_EQ(block().ModeXCountdown, 0);
    uint8_t max_scan = pc.crtc(0x09);
    ticks(6);
    EXPECT_EQ(pc.crtc(0x09), max_scan) << "text kept its character height";
}

// The installer's status report sets text mode 3 through the resident copy.
TEST_F(TimerHook, AReconfigurationDuringACountdownShowsItsReportInText) {
    int10(0x0013);
    ticks(2);
    pc.set_running_copy(nullptr);
    sim::RunResult r = run({"-x2"});
    EXPECT_FALSE(r.resident);
    EXPECT_EQ(block().ModeXCountdown, 0);
    uint8_t max_scan = pc.crtc(0x09);
    ticks(6);
    EXPECT_EQ(pc.crtc(0x09), max_scan);
    EXPECT_EQ(max_scan & 0x1F, 7) << "the 8-line text of the re-timed mode 3";
}

TEST_F(TimerHook, ACountdownRunsOnWithTheServiceSwitchedOff) {
    int10(0x0013);
    options().Enabled = 0;
    options().VgaHookEnabled = 0;
    ticks(5);
    EXPECT_TRUE(retimed());
}

TEST_F(TimerHook, AWaitLoweredToTheCountOrBelowRetimesOnTheNextTick) {
    for (uint8_t wait : {3, 2, 1}) {
        SCOPED_TRACE(int(wait));
        int10(0x0013);
        ticks(2);
        ASSERT_EQ(block().ModeXCountdown, 3);
        options().ModeXWaitTime = wait;
        pc.tick();
        EXPECT_TRUE(retimed());
        EXPECT_EQ(block().ModeXCountdown, 0);
        options().ModeXWaitTime = 5;
    }
}

TEST_F(TimerHook, AWaitSetToZeroCancelsARunningCountdown) {
    int10(0x0013);
    ticks(2);
    options().ModeXWaitTime = 0;
    pc.clear_port_log();
    pc.tick();
    EXPECT_EQ(block().ModeXCountdown, 0);
    EXPECT_FALSE(retimed());
    EXPECT_TRUE(pc.port_log().empty());
}

TEST_F(TimerHook, AReTimingDueInsideAVideoCallWaitsForTheNextTick) {
    int10(0x0013);
    ticks(4);
    ASSERT_EQ(block().ModeXCountdown, 5);
    // The card's BIOS enables interrupts during a call and a tick comes in.
    chain_through_spy();
    bool ticked = false;
    after_bios = [&](RegisterFrame&, uint16_t&) {
        if (ticked) return;
        ticked = true;
        pc.tick();
        EXPECT_EQ(block().ModeXCountdown, 5);
        EXPECT_FALSE(retimed());
    };
    int10(0x4F05);
    ASSERT_TRUE(ticked);
    EXPECT_FALSE(retimed());
    pc.tick();
    EXPECT_TRUE(retimed());
}

}  // namespace
