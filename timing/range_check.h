// Whether a timing's line and frame rates suit the monitor: what protects it from a
// timing it cannot take.
#pragma once
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include <cstdint>

// Hz, from the timing's dot clock: the line rate, and the rate of its fields (of its
// frames when it is not interlaced).
struct TimingRates {
    double LineHz;
    double FrameHz;
};

TimingRates timing_rates(const TimingRecord& timing);
// 1 when both rates lie inside the range, each end widened by RangeTolerance of it:
// a synthesised clock never hits a television's single line rate exactly, and the
// generator itself may stop a fraction short of the range (it keeps whole lines).
uint16_t rates_in_range(const TimingRates& rates, const MonitorRange& range);
// The rates as shown: tenths and hundredths of a hertz, rounded to nearest.
int32_t rate_tenths(double hz);
int32_t rate_hundredths(double hz);

constexpr double RangeTolerance = 0.005;
