// The generator against the peer modeline generator it follows (Switchres 2.2.2, at
// character precision), and the record a generated timing becomes.
#include "hw/pll.h"
#include "tests/unit/timing_expect.h"
#include "timing/frequency.h"
#include "timing/timing_generator.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct GoldenCase {
    const char* monitor;
    int16_t width, height;
    double refresh;
    Modeline expected;
};

// The numbers were obtained by building Switchres 2.2.2's modeline.cpp and monitor.cpp
// (not part of this repository) into a small program that calls modeline_create and
// modeline_adjust as its display manager does for a new mode (the mode editable in
// size, refresh and scan; interlace on, double scan off, no minimum dot clock,
// pixel_precision 0, the other generator settings at their defaults) and prints
// the resulting modeline: its clock in Hz and the frame values.
const GoldenCase Golden[] = {
    {"generic_15", 320, 240, 60, {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
    {"generic_15", 640, 480, 60, {13054080, 640, 664, 728, 832, 480, 483, 489, 523, 0, 0, 1, 0}},
    {"pal", 320, 240, 50, {6364800, 320, 336, 368, 408, 240, 267, 269, 312, 0, 0, 0, 0}},
    {"arcade_15", 384, 224, 60, {7892640, 384, 400, 440, 504, 224, 234, 237, 261, 0, 0, 0, 0}},
    {"ntsc", 256, 240, 60, {4899735, 256, 264, 288, 312, 240, 243, 246, 262, 0, 0, 0, 0}},
    {"ntsc", 640, 480, 59.94, {12209778, 640, 664, 720, 776, 480, 487, 493, 525, 0, 0, 1, 0}},
    {"pal", 720, 576, 50, {13875000, 720, 744, 808, 888, 576, 583, 588, 625, 0, 0, 1, 0}},
    {"pal", 768, 576, 50, {14875000, 768, 792, 864, 952, 576, 583, 588, 625, 0, 0, 1, 0}},
    {"arcade_15", 256, 224, 60, {5261760, 256, 272, 296, 336, 224, 234, 237, 261, 0, 0, 0, 0}},
    {"arcade_15ex", 400, 256, 60, {8712000, 400, 416, 456, 528, 256, 257, 260, 277, 0, 0, 0, 0}},
    {"arcade_15ex", 512, 448, 60, {10418160, 512, 536, 584, 664, 448, 467, 473, 523, 0, 0, 1, 0}},
    // 288 lines and the blanking do not fit 60 Hz at 15750 Hz: the frame slows down.
    {"generic_15", 320, 288, 60, {6677999, 320, 336, 368, 424, 288, 289, 292, 308, 0, 0, 0, 0}},
    {"k7000", 336, 240, 55, {6897000, 336, 352, 384, 440, 240, 254, 257, 285, 0, 0, 0, 0}},
    {"h9110", 640, 480, 50, {13041600, 640, 664, 728, 832, 480, 535, 540, 627, 0, 0, 1, 0}},
    // 30 Hz doubles to 60; 120 Hz, 70 Hz and 45 Hz end at the range.
    {"generic_15", 320, 240, 30, {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 0, 0, 0, 0}},
    {"polo", 320, 240, 120, {7068080, 320, 336, 368, 424, 240, 241, 244, 261, 0, 0, 0, 0}},
    {"generic_15", 320, 240, 70, {6678000, 320, 336, 368, 424, 240, 241, 244, 260, 0, 0, 0, 0}},
    {"generic_15", 320, 240, 45, {6632208, 320, 336, 368, 424, 240, 269, 272, 316, 0, 0, 0, 0}},
    // Widths round up to whole characters.
    {"generic_15", 100, 200, 60, {2380320, 104, 112, 128, 152, 200, 222, 225, 261, 0, 0, 0, 0}},
    {"arcade_15", 292, 240, 57.5, {6130880, 296, 312, 344, 392, 240, 247, 250, 272, 0, 0, 0, 0}},
    {"generic_15", 320, 192, 61.5, {6649380, 320, 336, 368, 424, 192, 215, 218, 255, 0, 0, 0, 0}},
    {"arcade_15",
     2048,
     240,
     60,
     {41467680, 2048, 2128, 2320, 2648, 240, 242, 245, 261, 0, 0, 0, 0}},
    {"generic_15", 640, 576, 60, {13125272, 640, 664, 728, 832, 576, 579, 585, 617, 0, 0, 1, 0}},
    {"arcade_15", 448, 224, 59.185, {9159470, 448, 472, 512, 584, 224, 236, 239, 265, 0, 0, 0, 0}},
    {"15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,0.192,1.024,1,1,192,288,0,0",
     320,
     240,
     60,
     {6639840, 320, 336, 368, 424, 240, 242, 245, 261, 1, 1, 0, 0}},
};

std::string name_of(const GoldenCase& c) {
    return std::string(c.monitor) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
           "@" + std::to_string(c.refresh);
}

TEST(TimingGenerator, AgreesWithThePeerGeneratorAtCharacterPrecision) {
    for (const GoldenCase& c : Golden) {
        MonitorRange range{};
        ASSERT_EQ(monitor_range_of(c.monitor, range), nullptr) << c.monitor;
        Modeline m{};
        ASSERT_EQ(generate_modeline(c.width, c.height, c.refresh, range, m), nullptr) << name_of(c);
        expect_same_modeline(m, c.expected, name_of(c));
    }
}

TEST(TimingGenerator, RefusesWhatNoLineRangeHoldsAsItStands) {
    struct Refused {
        const char* monitor;
        int16_t width, height;
    };
    const Refused cases[] = {
        {"generic_15", 320, 100},  // would need the lines doubled
        {"generic_15", 320, 160},  // would need them tripled into the interlaced range
        {"generic_15", 320, 300},  // between the two ranges
        {"generic_15", 320, 577},
        {"ntsc", 256, 256},  // above its 240 progressive lines, below its 448
        {"15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,0.192,1.024,0,0,192,288,0,0", 640,
         480},  // no interlace
        {"generic_15", 0, 240},
        {"generic_15", 320, 0},
        {"generic_15", 2049, 240},
        {"generic_15", 320, 2049},
    };
    for (const Refused& c : cases) {
        MonitorRange range{};
        ASSERT_EQ(monitor_range_of(c.monitor, range), nullptr) << c.monitor;
        Modeline m{};
        EXPECT_NE(generate_modeline(c.width, c.height, 60, range, m), nullptr)
            << c.monitor << " " << c.width << "x" << c.height;
    }
    // Refresh rates no monitor has (a rate of 0 would never reach a range).
    MonitorRange range{};
    ASSERT_EQ(monitor_range_of("generic_15", range), nullptr);
    for (double refresh : {0.0, -60.0, 0.5, 200.5}) {
        Modeline m{};
        EXPECT_NE(generate_modeline(320, 240, refresh, range, m), nullptr) << refresh;
    }
}

// A custom range whose porches add up to more than a line never settles; the
// generator stops at the longest line the CRTC counts.
TEST(TimingGenerator, PorchesLongerThanTheLineAreRefused) {
    MonitorRange range{};
    ASSERT_EQ(read_monitor_range(
                  "15625-15750,49.50-65.00,20,20,20,0.064,0.192,1.024,0,0,192,288,448,576", range),
              nullptr);
    Modeline m{};
    EXPECT_NE(generate_modeline(320, 240, 60, range, m), nullptr);
}

// The peer makes a line of 4 characters for a picture of 1 to 8 pixels, one fewer than
// the CRTC counts (CRTC 00h would hold -1): the back porch grows to the 5 characters
// of the shortest line, at the same line rate.
TEST(TimingGenerator, APictureOfOneCharacterGetsTheShortestLineTheCrtcCounts) {
    MonitorRange range{};
    ASSERT_EQ(monitor_range_of("generic_15", range), nullptr);
    for (int16_t width = 1; width <= 8; ++width) {
        Modeline m{};
        ASSERT_EQ(generate_modeline(width, 192, 60, range, m), nullptr) << width;
        expect_same_modeline(m, {626400, 8, 16, 24, 40, 192, 218, 221, 261, 0, 0, 0, 0},
                             std::to_string(width) + "x192");
    }
}

struct RefusedCase {
    const char* monitor;
    int16_t width, height;
    const char* problem;
};

// Timings the CRTC would not count as the generator made them: said so, not made.
TEST(TimingGenerator, RefusesATimingTheCrtcWouldNotCount) {
    const RefusedCase cases[] = {
        // 2178 lines: CRTC 06h and its overflow bits hold 11 bits of the total.
        {"30000-140000,50-70,0.6,1.8,1.9,0.3,0.06,1.0,0,0,400,2048,0,0", 320, 2000,
         "the CRTC counts frames of at most 2048 lines"},
        // Each field shows half the lines: 449 would become 448.
        {"generic_15", 640, 449, "an interlaced picture has an even number of lines"},
        // A sync of 1.5 ms, 24 lines: the 4-bit end of CRTC 11h would make it 8.
        {"15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,1.500,1.024,0,0,192,240,0,0", 320, 192, "a vertical sync pulse must be 1 to 16 lines"},
    };
    for (const RefusedCase& c : cases) {
        MonitorRange range{};
        ASSERT_EQ(monitor_range_of(c.monitor, range), nullptr) << c.monitor;
        Modeline m{};
        const char* problem = generate_modeline(c.width, c.height, 60, range, m);
        ASSERT_NE(problem, nullptr) << c.width << "x" << c.height;
        EXPECT_STREQ(problem, c.problem);
    }
}

// A vertical sync shorter than two frame lines would vanish when the frame is halved
// into fields (235 to 235): an interlaced sync is at least one line of each field.
TEST(TimingGenerator, AnInterlacedSyncKeepsAtLeastOneLineOfEachField) {
    MonitorRange range{};
    ASSERT_EQ(monitor_range_of("15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,0.040,1.024,0,0,"
                               "192,288,448,576",
                               range),
              nullptr);
    for (int16_t height : {448, 450, 480, 576}) {
        Modeline m{};
        ASSERT_EQ(generate_modeline(640, height, 60, range, m), nullptr) << height;
        EXPECT_EQ(m.Interlace, 1);
        TimingRecord t{};
        modeline_to_timing(m, t);
        EXPECT_EQ(t.VSyncEnd - t.VSyncStart, 1) << height;
        EXPECT_EQ(t.Height, height);
    }
}

// The record of a size generated at 60 Hz for generic_15.
TimingRecord generated_record(int16_t width, int16_t height) {
    MonitorRange range{};
    EXPECT_EQ(monitor_range_of("generic_15", range), nullptr);
    Modeline m{};
    EXPECT_EQ(generate_modeline(width, height, 60, range, m), nullptr) << width << "x" << height;
    TimingRecord t{};
    modeline_to_timing(m, t);
    return t;
}

TEST(TimingRecordOfAModeline, IsLaidOutAsTheBuiltInTimings) {
    TimingRecord t = generated_record(320, 240);
    PllSetting setting{};
    int32_t achieved = pll_search(6639840, setting);
    const TimingRecord expected = {424,
                                   320,
                                   320,
                                   336,
                                   368,
                                   416,
                                   261,
                                   240,
                                   240,
                                   242,
                                   245,
                                   260,
                                   320,
                                   240,
                                   1,
                                   1,
                                   0,
                                   0,
                                   0,
                                   achieved,
                                   horizontal_frequency(achieved, 424),
                                   vertical_frequency(achieved, 424, 261, 0)};
    expect_same_timing(t, expected);
}

TEST(TimingRecordOfAModeline, AnInterlacedFrameBecomesPerFieldValues) {
    TimingRecord t = generated_record(640, 480);
    // Frame 480, 483, 489, 523: halved and rounded down; the CRTC adds the half line.
    EXPECT_EQ(t.VTotal, 261);
    EXPECT_EQ(t.VDispEnd, 240);
    EXPECT_EQ(t.VBlankStart, 240);
    EXPECT_EQ(t.VSyncStart, 241);
    EXPECT_EQ(t.VSyncEnd, 244);
    EXPECT_EQ(t.VBlankEnd, 260);
    EXPECT_EQ(t.Interlace, 1);
    EXPECT_EQ(t.Height, 480);
    EXPECT_EQ(t.VertHZ, vertical_frequency(t.DotClockHZ, 832, 261, 1));
}

}  // namespace
