// Modelines in the XFree86 text form: what is read from them, the record they become
// (per-field values for interlace, scanned lines for double scan), and what is
// refused.
#include "hw/pll.h"
#include "tests/unit/timing_expect.h"
#include "timing/frequency.h"
#include "timing/modeline.h"
#include "timing/range_check.h"
#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* text;
    Modeline expected;
};

TEST(ModelineText, ReadsTheClockTheValuesAndTheFlags) {
    const ReadCase cases[] = {
        {"6.639840 320 336 368 424 240 242 245 261",
         {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
        {"\"320x240_60 15.660000KHz 60.000000Hz\" 6.639840 320 336 368 424 240 242 245 261   "
         "-hsync -vsync",
         {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
        {"Modeline \"640x480i\" 13.05408 640 664 728 832 480 483 489 523 interlace +HSync +vsync",
         {13054080, 640, 664, 728, 832, 480, 483, 489, 523, 1, 1, 1, 0}},
        {"12.5875 320 336 384 400 200 206 207 224 doublescan -hsync +vsync",
         {12587500, 320, 336, 384, 400, 200, 206, 207, 224, 0, 1, 0, 1}},
        // The name without quotes, the word Modeline in any case.
        {"modeline 320x240_60 6.639840 320 336 368 424 240 242 245 261",
         {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
        {"MODELINE arcade 6.639840 320 336 368 424 240 242 245 261 +hsync",
         {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 1, 0, 0, 0}},
        {"x320 6.639840 320 336 368 424 240 242 245 261",
         {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
        // The clock rounds to the nearest Hz.
        {"6.6398404 320 336 368 424 240 242 245 261",
         {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
        {"6.6398406 320 336 368 424 240 242 245 261",
         {6639841, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
    };
    for (const ReadCase& c : cases) {
        Modeline m{};
        ASSERT_EQ(read_modeline(c.text, m), nullptr) << c.text;
        expect_same_modeline(m, c.expected, c.text);
    }
}

TEST(ModelineText, RefusesMalformedModelinesAndTimingsTheCardCannotCount) {
    const char* bad[] = {
        "",
        "6.639840 320 336 368 424 240 242 245",             // a value short
        "\"open 6.639840 320 336 368 424 240 242 245 261",  // name without its closing quote
        "6.639840 320 336 368 424 240 242 245 261 +csync",  // no such flag
        "6.639840 320 336 368 424 240 242 245 261 interlaced",
        "0 320 336 368 424 240 242 245 261",
        "-6.6 320 336 368 424 240 242 245 261",
        "135.000001 320 336 368 424 240 242 245 261",
        "6.639840 0 336 368 424 240 242 245 261",        // no picture
        "6.639840 2056 2064 2072 2080 240 242 245 261",  // wider than 2048
        "6.639840 320 300 368 424 240 242 245 261",      // sync before the end of the picture
        "6.639840 320 336 368 360 240 242 245 261",      // total before the end of the sync
        "6.639840 320 336 368 4104 240 242 245 261",     // a line longer than the CRTC counts
        "6.639840 320 336 368 424 240 242 245 2049",     // a frame likewise
        "6.639840 320 336 368 424 240 242 245 1025 doublescan",
        "6.639840 320 336 368 424 240 242 245 261 interlace doublescan",
        "6.639840 320 336 368 424 240 250 245 261",
        "name other 6.639840 320 336 368 424 240 242 245 261",  // a name of two words, unquoted
        "modeline",
    };
    for (const char* text : bad) {
        Modeline m{};
        EXPECT_NE(read_modeline(text, m), nullptr) << text;
    }
    Modeline m{};
    EXPECT_EQ(read_modeline("135 320 336 368 424 240 242 245 261", m), nullptr);
    EXPECT_EQ(read_modeline("6.639840 320 336 368 424 240 242 245 4097 interlace", m), nullptr);
}

// Sync pulses the CRTC would make otherwise (an end equal to the start gives 64
// characters or 16 lines), a pulse ending at the total, and a clock that rounds to no
// hertz: refused with what is wrong.
TEST(ModelineText, RefusesPulsesAndClocksTheCardWouldNotMakeAsWritten) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const char* horizontal = "a horizontal sync pulse must be 8 to 504 pixels (1 to 63 characters)";
    const char* vertical = "a vertical sync pulse must be 1 to 16 lines";
    const Case cases[] = {
        {"6.5 320 336 336 400 240 242 245 262", horizontal},
        {"6.5 320 337 343 400 240 242 245 262", horizontal},
        {"6.5 320 336 848 856 240 242 245 262", horizontal},
        {"6.5 320 336 368 400 240 242 242 262", vertical},
        {"6.5 320 336 368 400 240 242 259 262", vertical},
        {"13 640 664 728 832 480 482 483 525 interlace", vertical},
        {"6.5 320 336 400 400 240 242 245 262",
         "the values must rise from the display end through blanking start, sync start, sync "
         "end and blanking end to the total"},
        {"6.5 320 336 368 400 240 242 262 262",
         "the values must rise from the display end through blanking start, sync start, sync "
         "end and blanking end to the total"},
        {"0.0000004 320 336 368 400 240 242 245 262",
         "the modeline's clock must be above 0 and at most 135 MHz"},
        {"6.5 8 16 24 32 240 242 245 262", "the CRTC counts lines of 40 to 4096 pixels"},
    };
    for (const Case& c : cases) {
        Modeline m{};
        const char* problem = read_modeline(c.text, m);
        ASSERT_NE(problem, nullptr) << c.text;
        EXPECT_STREQ(problem, c.problem) << c.text;
    }
    Modeline m{};
    EXPECT_EQ(read_modeline("6.5 320 336 344 400 240 242 243 262", m), nullptr);
    EXPECT_EQ(read_modeline("6.5 320 336 368 400 240 242 258 262", m), nullptr);
    EXPECT_EQ(read_modeline("13 640 664 728 832 480 482 484 525 interlace", m), nullptr);
    EXPECT_EQ(read_modeline("0.0000005 320 336 368 400 240 242 245 262", m), nullptr);
}

// The CRTC counts whole characters: horizontal values between them become the
// character they fall in, so that the rates of the record are the monitor's (at
// 401 pixels the line rate would say 16208.5 Hz, the monitor gets 16249.0).
TEST(ModelineRecord, HorizontalValuesBecomeTheWholeCharactersTheCrtcCounts) {
    Modeline m{};
    ASSERT_EQ(read_modeline("6.5 321 337 345 401 240 242 245 262", m), nullptr);
    TimingRecord t{};
    modeline_to_timing(m, t);
    EXPECT_EQ(t.HTotal, 400);
    EXPECT_EQ(t.HDispEnd, 320);
    EXPECT_EQ(t.HBlankStart, 320);
    EXPECT_EQ(t.HSyncStart, 336);
    EXPECT_EQ(t.HSyncEnd, 344);
    EXPECT_EQ(t.HBlankEnd, 392);
    EXPECT_EQ(t.Width, 320);
    EXPECT_EQ(t.HorzHZ, horizontal_frequency(t.DotClockHZ, 400));
    EXPECT_NE(read_modeline("6.5 4 16 24 64 240 242 245 262", m), nullptr);  // no character
}

// An imported interlaced frame of odd totals: each frame value halved and rounded
// down, the polarities and the flags carried over, the clock the synthesiser's.
TEST(ModelineRecord, InterlacedAndDoubleScannedModelinesBecomeTheLinesTheCrtcCounts) {
    Modeline interlaced{};
    ASSERT_EQ(
        read_modeline("12.209778 640 664 720 776 480 487 493 525 interlace +hsync", interlaced),
        nullptr);
    TimingRecord t{};
    modeline_to_timing(interlaced, t);
    PllSetting setting{};
    int32_t achieved = pll_search(12209778, setting);
    const TimingRecord expected = {776,
                                   640,
                                   640,
                                   664,
                                   720,
                                   768,
                                   262,
                                   240,
                                   240,
                                   243,
                                   246,
                                   261,
                                   640,
                                   480,
                                   0,
                                   1,
                                   0,
                                   1,
                                   0,
                                   achieved,
                                   horizontal_frequency(achieved, 776),
                                   vertical_frequency(achieved, 776, 262, 1)};
    expect_same_timing(t, expected);

    Modeline doubled{};
    ASSERT_EQ(read_modeline("12.5875 320 336 384 400 200 206 207 262 doublescan", doubled),
              nullptr);
    modeline_to_timing(doubled, t);
    EXPECT_EQ(t.VTotal, 524);
    EXPECT_EQ(t.VDispEnd, 400);
    EXPECT_EQ(t.VSyncStart, 412);
    EXPECT_EQ(t.VSyncEnd, 414);
    EXPECT_EQ(t.VBlankEnd, 523);
    EXPECT_EQ(t.DoubleScan, 1);
    EXPECT_EQ(t.Height, 200);
    EXPECT_EQ(t.HBlankEnd, 392);
}

TEST(RangeCheck, RatesFromTheAchievedClockAgainstTheWidenedRange) {
    MonitorRange generic{};
    ASSERT_EQ(monitor_range_of("generic_15", generic), nullptr);
    struct Case {
        const char* modeline;
        double line_hz, frame_hz;
        uint16_t inside;
    };
    // Line rates of 15625 - 0.5% = 15546.875 and 15750 + 0.5% = 15828.75 still pass.
    const Case cases[] = {
        {"6.639840 320 336 368 424 240 242 245 261", 6639395.0 / 424, 6639395.0 / 424 / 261, 1},
        {"25.175 640 656 752 800 480 490 492 525", 25175816.0 / 800, 25175816.0 / 800 / 525, 0},
        {"6.2 320 336 368 400 240 242 245 261", 0, 0, 0},  // 15500 Hz lines
        {"6.3 320 336 368 400 240 242 245 320", 0, 0, 0},  // 49.2 Hz frames
        {"13.054080 640 664 728 832 480 483 489 523 interlace", 0, 0, 1},
    };
    for (const Case& c : cases) {
        Modeline m{};
        ASSERT_EQ(read_modeline(c.modeline, m), nullptr) << c.modeline;
        TimingRecord t{};
        modeline_to_timing(m, t);
        TimingRates rates = timing_rates(t);
        if (c.line_hz != 0) {
            EXPECT_DOUBLE_EQ(rates.LineHz, c.line_hz) << c.modeline;
            EXPECT_DOUBLE_EQ(rates.FrameHz, c.frame_hz) << c.modeline;
        }
        EXPECT_EQ(rates_in_range(rates, generic), c.inside) << c.modeline;
    }
    // The interlaced frame counts per field, with its half line.
    Modeline m{};
    ASSERT_EQ(read_modeline("13.054080 640 664 728 832 480 483 489 523 interlace", m), nullptr);
    TimingRecord t{};
    modeline_to_timing(m, t);
    EXPECT_DOUBLE_EQ(timing_rates(t).FrameHz, double(t.DotClockHZ) / 832 / 261.5);

    const TimingRates edges[] = {{15546.9, 60}, {15828.7, 60}, {15700, 49.26}, {15700, 65.32}};
    for (const TimingRates& r : edges)
        EXPECT_EQ(rates_in_range(r, generic), 1) << r.LineHz << " " << r.FrameHz;
    const TimingRates outside[] = {
        {15546.8, 60}, {15828.8, 60}, {15700, 49.25}, {15700, 65.33}, {0, 0}};
    for (const TimingRates& r : outside)
        EXPECT_EQ(rates_in_range(r, generic), 0) << r.LineHz << " " << r.FrameHz;
    EXPECT_EQ(rate_tenths(15658.95), 156590);
    EXPECT_EQ(rate_hundredths(59.994999), 5999);
    EXPECT_EQ(rate_hundredths(59.995001), 6000);
}

}  // namespace
