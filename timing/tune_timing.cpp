#include "timing/tune_timing.h"
#include "timing/crtc_timing.h"

void tune_timing(TimingRecord& timing, PllSetting& setting, int16_t center_x, int16_t center_y) {
    center_timing(timing, center_x, center_y);
    timing.DotClockHZ = pll_search(timing.DotClockHZ, setting);
}
