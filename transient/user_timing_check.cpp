#include "transient/user_timing_check.h"
#include "timing/timing_check.h"
#include "transient/console_print.h"
#include "transient/rate_text.h"

namespace {

constexpr double HzPerKHz = 1000;

// The rate of the fields, as QVTUNE names it, for an interlaced timing.
void print_rates(const TimingCheck& check, const TimingRecord& timing) {
    console_print("line rate ");
    print_tenths(check.Rates.LineHz);
    console_print(" Hz, %s rate ", timing.Interlace ? "field" : "frame");
    print_hundredths(check.Rates.FrameHz);
    console_print(" Hz");
}

void print_reason(const TimingCheck& check, const TimingRecord& timing,
                  const MonitorRange* monitor) {
    if (const char* shape = timing_shape_text(check.Fault)) {
        console_print("%s", shape);
    } else if (check.Fault == TimingFault::Clock) {
        console_print("the card makes no clock near %lu Hz (the nearest is %lu Hz)",
                      uint32_t(timing.DotClockHZ), uint32_t(check.ClockHz));
    } else {
        print_rates(check, timing);
        console_print(", outside the monitor's ");
        print_range_rates(*monitor);
        console_print(" (0.5% either way)");
    }
}

}  // namespace

uint16_t user_timing_accepted(const TimingRecord& timing, const MonitorRange* monitor,
                              const char* refusal, const char* refusal_end) {
    TimingCheck check = check_timing(timing, monitor);
    if (check.Fault != TimingFault::None) {
        console_print(refusal, timing.Width, timing.Height);
        print_reason(check, timing, monitor);
        console_print("%s", refusal_end);
        return 0;
    }
    if (monitor == nullptr && check.Standard == 0) {
        console_print("Warning: %dx%d taken with a line rate of ", timing.Width, timing.Height);
        print_tenths(check.Rates.LineHz);
        console_print(" Hz, outside %d-%d kHz\n", int16_t(StandardLineRateMin / HzPerKHz),
                      int16_t(StandardLineRateMax / HzPerKHz));
    }
    return 1;
}
