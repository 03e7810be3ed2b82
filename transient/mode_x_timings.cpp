#include "transient/mode_x_timings.h"
#include "resident/program_state.h"
#include "timing/timing_generator.h"

namespace {

// A size in dots and lines, as the capture counts a Mode X picture: two dots a pixel,
// 8- or 9-dot characters.
struct ModeXSize {
    int16_t Width, Height;
};

// The tweaks of mode 13h that games and emulators set, as the capture counts them:
// 256, 320, 360 and 384 pixels of 224, 240 and 256 lines, 360x200, and the 350- to
// 480-line pictures, which go out as interlaced frames; 640x200, 640x240 and 640x480
// are the table's own. In order of area: the resident copy holds a picture of another
// size in the first that is as wide and as tall.
constexpr ModeXSize ModeXSizes[] = {
    {512, 224}, {512, 240}, {512, 256}, {640, 224}, {720, 200}, {640, 256}, {768, 224},
    {720, 240}, {768, 240}, {640, 350}, {640, 400}, {720, 400}, {720, 480},
};

static_assert(sizeof ModeXSizes / sizeof ModeXSizes[0] == ModeXTimingCount,
              "a made timing for every size, kept in the resident block");

constexpr bool in_order_of_area() {
    for (uint16_t i = 1; i < ModeXTimingCount; ++i)
        if (int32_t(ModeXSizes[i - 1].Width) * ModeXSizes[i - 1].Height >
            int32_t(ModeXSizes[i].Width) * ModeXSizes[i].Height)
            return false;
    return true;
}
static_assert(in_order_of_area(), "the first made timing that holds a picture is the smallest");

// The installer runs once and alone: its records live in its data rather than on its
// stack, which interrupt handlers share.
MonitorRange default_range;
Modeline modeline;
TimingRecord made;

}  // namespace

void make_mode_x_timings(const MonitorRange& range) {
    ResidentBlock& block = program_state().Block;
    for (uint16_t i = 0; i < ModeXTimingCount; ++i) {
        made = TimingRecord{};
        const ModeXSize& size = ModeXSizes[i];
        if (generate_modeline(size.Width, size.Height, DefaultRefresh, range, modeline) == nullptr)
            modeline_to_timing(modeline, made);
        keep_made_timing(block.ModeXTimings[i], made);
    }
}

void make_mode_x_timings_for_default_monitor() {
    if (monitor_range_of(DefaultMonitor, default_range) == nullptr)
        make_mode_x_timings(default_range);
}
