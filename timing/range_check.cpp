#include "timing/range_check.h"
#include "timing/double_steps.h"

namespace {

bool within(double value, double low, double high) {
    return value >= double_mul(low, 1 - RangeTolerance) &&
           value <= double_mul(high, 1 + RangeTolerance);
}

int32_t scaled_rounded(double hz, double scale) {
    return floor_to_int(double_add(double_mul(hz, scale), 0.5));
}

}  // namespace

TimingRates timing_rates(const TimingRecord& timing) {
    TimingRates rates{0, 0};
    if (timing.HTotal <= 0 || timing.VTotal <= 0) return rates;
    rates.LineHz = double_div(timing.DotClockHZ, timing.HTotal);
    double lines = timing.Interlace ? double_add(timing.VTotal, InterlaceHalfLine) : timing.VTotal;
    rates.FrameHz = double_div(rates.LineHz, lines);
    return rates;
}

uint16_t rates_in_range(const TimingRates& rates, const MonitorRange& range) {
    return within(rates.LineHz, range.HFreqMin, range.HFreqMax) &&
                   within(rates.FrameHz, range.VFreqMin, range.VFreqMax)
               ? 1
               : 0;
}

int32_t rate_tenths(double hz) { return scaled_rounded(hz, 10); }

int32_t rate_hundredths(double hz) { return scaled_rounded(hz, 100); }
