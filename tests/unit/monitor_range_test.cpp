// Monitor ranges: the presets and custom fields read into the doubles a C library's
// scanf gives (the peer generator reads them so), and malformed or impossible ranges
// refused with a reason.
#include "timing/decimal_text.h"
#include "timing/monitor_range.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The fields as the peer generator reads them: scanf, then the vertical ones from
// milliseconds to seconds and their sum.
MonitorRange scanned(const char* text) {
    MonitorRange r{};
    double vf = 0, vs = 0, vb = 0;
    int hp = 0, vp = 0, pmin = 0, pmax = 0, imin = 0, imax = 0;
    int fields =
        std::sscanf(text, "%lf-%lf,%lf-%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%d,%d,%d,%d", &r.HFreqMin,
                    &r.HFreqMax, &r.VFreqMin, &r.VFreqMax, &r.HFrontPorch, &r.HSyncPulse,
                    &r.HBackPorch, &vf, &vs, &vb, &hp, &vp, &pmin, &pmax, &imin, &imax);
    EXPECT_EQ(fields, 16) << text;
    r.VFrontPorch = vf / 1000;
    r.VSyncPulse = vs / 1000;
    r.VBackPorch = vb / 1000;
    r.VerticalBlank = r.VFrontPorch + r.VSyncPulse + r.VBackPorch;
    r.HSyncPositive = int16_t(hp);
    r.VSyncPositive = int16_t(vp);
    r.ProgressiveLinesMin = int16_t(pmin);
    r.ProgressiveLinesMax = int16_t(pmax);
    r.InterlacedLinesMin = int16_t(imin);
    r.InterlacedLinesMax = int16_t(imax);
    return r;
}

void expect_same_bits(double a, double b, const std::string& what) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << what << ": " << a << " against " << b;
}

TEST(MonitorRange, EveryPresetReadsAsTheCLibraryReadsIt) {
    int count = 0;
    for (const MonitorPreset* preset = MonitorPresets; preset->Name; ++preset, ++count) {
        SCOPED_TRACE(preset->Name);
        MonitorRange read{};
        ASSERT_EQ(read_monitor_range(preset->Range, read), nullptr);
        MonitorRange c = scanned(preset->Range);
        expect_same_bits(read.HFreqMin, c.HFreqMin, "HFreqMin");
        expect_same_bits(read.HFreqMax, c.HFreqMax, "HFreqMax");
        expect_same_bits(read.VFreqMin, c.VFreqMin, "VFreqMin");
        expect_same_bits(read.VFreqMax, c.VFreqMax, "VFreqMax");
        expect_same_bits(read.HFrontPorch, c.HFrontPorch, "HFrontPorch");
        expect_same_bits(read.HSyncPulse, c.HSyncPulse, "HSyncPulse");
        expect_same_bits(read.HBackPorch, c.HBackPorch, "HBackPorch");
        expect_same_bits(read.VFrontPorch, c.VFrontPorch, "VFrontPorch");
        expect_same_bits(read.VSyncPulse, c.VSyncPulse, "VSyncPulse");
        expect_same_bits(read.VBackPorch, c.VBackPorch, "VBackPorch");
        expect_same_bits(read.VerticalBlank, c.VerticalBlank, "VerticalBlank");
        EXPECT_EQ(read.InterlacedLinesMax, c.InterlacedLinesMax);
    }
    EXPECT_EQ(count, 8);
}

// Decimals of the sizes these texts use: every one is the double strtod gives.
TEST(DecimalText, ReadsTheNearestDoubleAsStrtodDoes) {
    const char* formats[] = {"%d", "%d.%01d", "%d.%02d", "%d.%03d"};
    const int steps[] = {1, 10, 100, 1000};
    for (int digits = 0; digits < 4; ++digits) {
        for (int value = 0; value < 200000; value += 7) {
            char text[32];
            std::snprintf(text, sizeof text, formats[digits], value / steps[digits],
                          value % steps[digits]);
            double read = -1;
            const char* end = read_decimal(text, read);
            ASSERT_NE(end, nullptr) << text;
            EXPECT_EQ(*end, '\0') << text;
            expect_same_bits(read, std::strtod(text, nullptr), text);
        }
    }
    const char* odd[] = {"15734.26", "59.94",   "0.064",           "0.0001", "-4.5",
                         "+2",       "007.250", "123456789012345", ".5",     "5."};
    for (const char* text : odd) {
        double read = 0;
        ASSERT_NE(read_decimal(text, read), nullptr) << text;
        expect_same_bits(read, std::strtod(text, nullptr), text);
    }
}

// Decimals whose quotient, rounded to the x87's 64 bits first, lands on the midway
// point between two doubles and then rounds to the wrong one: read with one rounding,
// each is the double strtod gives.
TEST(DecimalText, RoundsOnceWhereTwoRoundingsMissTheNearestDouble) {
    const char* twice_rounded[] = {
        ".0370955",         ".0010549",       ".0014385",     ".0051273",
        "4.283026",         "86.772961703",   "0.95837211068", "0.448891225009",
        "0.1194828906550",  "752.03814122",   "843356.3537870", "61114.0486786898",
        "3.15931387771062", "0.468982524822704",
    };
    for (const char* text : twice_rounded) {
        double read = 0;
        ASSERT_NE(read_decimal(text, read), nullptr) << text;
        expect_same_bits(read, std::strtod(text, nullptr), text);
    }
}

TEST(DecimalText, RefusesWhatIsNoNumber) {
    const char* bad[] = {"", " ", "-", ".", "x1", "1234567890123456", "+-1"};
    for (const char* text : bad) {
        double read = 0;
        EXPECT_EQ(read_decimal(text, read), nullptr) << text;
    }
    int16_t value = 0;
    EXPECT_EQ(read_integer("32768", value), nullptr);
    ASSERT_NE(read_integer("-32768", value), nullptr);
    EXPECT_EQ(value, -32768);
    const char* text = "1.5";
    EXPECT_EQ(read_integer(text, value), text + 1);  // the number ends at the point
}

TEST(MonitorRange, PresetsByNameInEitherCase) {
    EXPECT_STREQ(find_monitor_preset("PAL")->Name, "pal");
    EXPECT_STREQ(find_monitor_preset("Arcade_15ex")->Name, "arcade_15ex");
    EXPECT_EQ(find_monitor_preset("arcade_1"), nullptr);
    EXPECT_EQ(find_monitor_preset("generic_155"), nullptr);
    MonitorRange range{};
    EXPECT_NE(monitor_range_of("nosuch", range), nullptr);
    ASSERT_EQ(monitor_range_of("h9110", range), nullptr);
    EXPECT_EQ(range.HFreqMax, 16670);
}

TEST(MonitorRange, MalformedOrImpossibleRangesAreRefused) {
    const char* bad[] =
        {
            "",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448",  // 15 fields
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576, 1",  // 17
            "15625,15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576x",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192.5, 288, "
            "448, 576",
            "13000-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576",  // below 14 kHz
            "15750-15625, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576",  // max below min
            "15625-15750, 65.00-49.50, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576",
            "15625-15750, 49.50-250, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576",
            "15625-15750, 49.50-65.00, 0, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, 448, "
            "576",  // no front porch
            "15625-15750, 49.50-65.00, 2.000, 4.700, 80.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 576",  // past a line
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0, 1.024, 0, 0, 192, 288, 448, "
            "576",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 30, 0, 0, 192, 288, 448, "
            "576",  // past a frame
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 2, 0, 192, 288, "
            "448, 576",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, -1, 192, 288, "
            "448, 576",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 100, 288, "
            "448, 576",  // under 128
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 288, 192, "
            "448, 576",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 320, "
            "448, 576",  // 320 too many
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "240, 576",  // below progressive
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "576, 448",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "448, 640",
            "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, 288, "
            "0, 576",
        };
    for (const char* text : bad) {
        MonitorRange range{};
        EXPECT_NE(read_monitor_range(text, range), nullptr) << text;
    }
    MonitorRange range{};
    EXPECT_EQ(
        read_monitor_range("15625-15750,49.5-65,2,4.7,8,0.064,0.192,1.024,1,1,192,288,0,0", range),
        nullptr);
    EXPECT_EQ(range.HSyncPositive, 1);
    EXPECT_EQ(range.InterlacedLinesMin, 0);
}

}  // namespace
