// The resident block keeps a made timing by the words its layout does not derive:
// every timing the generator makes, on every preset monitor, comes back whole from
// that form but for its frequencies, which no re-timing programs.
#include "timing/made_timing.h"
#include "timing/monitor_range.h"
#include "timing/timing_generator.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

struct PictureSize {
    int16_t width, height;
};
// The Mode X sizes the installer makes timings for, and others of both scans.
const PictureSize Sizes[] = {{512, 224}, {512, 240}, {512, 256}, {640, 224}, {720, 200}, {640, 256},
                             {768, 224}, {720, 240}, {768, 240}, {640, 350}, {640, 400}, {720, 400},
                             {720, 480}, {256, 224}, {336, 240}, {1024, 576}};

TEST(MadeTiming, EveryGeneratedTimingComesBackWholeButForItsFrequencies) {
    int made_count = 0;
    for (const MonitorPreset* preset = MonitorPresets; preset->Name; ++preset) {
        MonitorRange range{};
        ASSERT_EQ(monitor_range_of(preset->Name, range), nullptr) << preset->Name;
        for (const PictureSize& size : Sizes) {
            SCOPED_TRACE(std::string(preset->Name) + " " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            Modeline modeline{};
            if (generate_modeline(size.width, size.height, DefaultRefresh, range, modeline) !=
                nullptr)
                continue;
            TimingRecord made{};
            modeline_to_timing(modeline, made);
            MadeTiming kept{};
            keep_made_timing(kept, made);
            TimingRecord back = kept;
            EXPECT_EQ(back.HorzHZ, 0);
            EXPECT_EQ(back.VertHZ, 0);
            back.HorzHZ = made.HorzHZ;
            back.VertHZ = made.VertHZ;
            EXPECT_EQ(std::memcmp(&back, &made, sizeof made), 0);
            ++made_count;
        }
    }
    EXPECT_GT(made_count, 0);
}

}  // namespace
