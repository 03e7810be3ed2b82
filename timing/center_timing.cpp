#include "timing/crtc_timing.h"

static constexpr int16_t LeftMargin = 8;     // pixels from the picture to the pulse
static constexpr int16_t RightMargin = 16;   // pixels from the pulse to the line's end
static constexpr int16_t TopMargin = 1;      // lines from the picture to the pulse
static constexpr int16_t BottomMargin = 2;   // lines from the pulse to the frame's end

// How far the pulse from start to end moves for offset: the whole offset, or as far
// as the limit on the side of the move allows.
static int16_t pulse_shift(int16_t start, int16_t end, int16_t offset, int16_t earliest_start,
                           int16_t latest_end) {
    if (offset < 0)
        return int16_t(start + offset) < earliest_start ? int16_t(earliest_start - start) : offset;
    return int16_t(end + offset) > latest_end ? int16_t(latest_end - end) : offset;
}

void center_timing(TimingRecord& timing, int16_t center_x, int16_t center_y) {
    int16_t h = pulse_shift(timing.HSyncStart, timing.HSyncEnd, center_x,
                            int16_t(timing.HDispEnd + LeftMargin), int16_t(timing.HTotal - RightMargin));
    timing.HSyncStart = int16_t(timing.HSyncStart + h);
    timing.HSyncEnd = int16_t(timing.HSyncEnd + h);
    int16_t v = pulse_shift(timing.VSyncStart, timing.VSyncEnd, center_y,
                            int16_t(timing.VDispEnd + TopMargin), int16_t(timing.VTotal - BottomMargin));
    timing.VSyncStart = int16_t(timing.VSyncStart + v);
    timing.VSyncEnd = int16_t(timing.VSyncEnd + v);
}
