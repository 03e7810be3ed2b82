#include "timing/timing_check.h"
#include "hw/pll.h"
#include "timing/double_steps.h"
#include "timing/limit_text.h"

namespace {

// display end <= blanking start <= sync start <= sync end <= blanking end <= total.
bool rises(int16_t display_end, int16_t blank_start, int16_t sync_start, int16_t sync_end,
           int16_t blank_end, int16_t total) {
    return display_end <= blank_start && blank_start <= sync_start && sync_start <= sync_end &&
           sync_end <= blank_end && blank_end <= total;
}

bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The synthesiser's clock for the record's, when it lies within the tolerance of it.
bool clock_made(int32_t clock, int32_t& achieved) {
    PllSetting setting{};
    achieved = pll_search(clock, setting);
    if (clock <= 0 || clock > MaxDotClockHz) return false;
    double off = achieved > clock ? achieved - clock : clock - achieved;
    return off <= double_mul(clock, RangeTolerance);
}

}  // namespace

TimingFault timing_shape_fault(const TimingRecord& t) {
    if (t.Width < 1 || t.Height < 1 || t.HDispEnd < 1 || t.VDispEnd < 1) return TimingFault::Size;
    if (!rises(t.HDispEnd, t.HBlankStart, t.HSyncStart, t.HSyncEnd, t.HBlankEnd, t.HTotal) ||
        !rises(t.VDispEnd, t.VBlankStart, t.VSyncStart, t.VSyncEnd, t.VBlankEnd, t.VTotal))
        return TimingFault::Order;
    if (!within(t.HTotal, MinRecordHTotal, MaxRecordHTotal)) return TimingFault::LineTotal;
    if (t.VTotal > MaxRecordVTotal) return TimingFault::FrameTotal;
    if (!within(t.HSyncEnd - t.HSyncStart, MinHSyncPixels, MaxHSyncPixels))
        return TimingFault::HorizontalPulse;
    if (!within(t.VSyncEnd - t.VSyncStart, MinVSyncLines, MaxVSyncLines))
        return TimingFault::VerticalPulse;
    return TimingFault::None;
}

const char* timing_shape_text(TimingFault fault) {
    switch (fault) {
    case TimingFault::Size: return "the picture must be at least 1 pixel wide and 1 line high";
    case TimingFault::Order:
        return "the values must rise from the display end through blanking start, sync start, "
               "sync end and blanking end to the total";
    case TimingFault::LineTotal:
        return LimitText<Text("the CRTC counts lines of "), MinRecordHTotal, Text(" to "),
                         MaxRecordHTotal, Text(" pixels")>;
    case TimingFault::FrameTotal:
        return LimitText<Text("the CRTC counts frames of at most "), MaxRecordVTotal,
                         Text(" lines")>;
    case TimingFault::FieldsFrameTotal:
        return LimitText<Text("with true interlace the CRTC counts frames (twice the field and "
                              "one line) of at most "),
                         MaxCardFieldsFrame, Text(" lines")>;
    case TimingFault::HorizontalPulse:
        return LimitText<Text("a horizontal sync pulse must be "), MinHSyncPixels, Text(" to "),
                         MaxHSyncPixels, Text(" pixels ("), MinHSyncPixels / CharacterPixels,
                         Text(" to "), MaxHSyncPixels / CharacterPixels, Text(" characters)")>;
    case TimingFault::VerticalPulse:
        return LimitText<Text("a vertical sync pulse must be "), MinVSyncLines, Text(" to "),
                         MaxVSyncLines, Text(" lines")>;
    default: return nullptr;
    }
}

TimingCheck check_timing(const TimingRecord& timing, const MonitorRange* monitor,
                         uint16_t card_fields) {
    TimingCheck check{timing_shape_fault(timing), 0, {0, 0}, 0};
    if (check.Fault == TimingFault::None && card_fields && timing.Interlace &&
        2 * timing.VTotal + 1 > MaxCardFieldsFrame)
        check.Fault = TimingFault::FieldsFrameTotal;
    if (check.Fault != TimingFault::None) return check;
    if (!clock_made(timing.DotClockHZ, check.ClockHz)) {
        check.Fault = TimingFault::Clock;
        return check;
    }
    // The line the CRTC sends: whole characters, at the synthesiser's clock.
    TimingRecord made = timing;
    made.HTotal = int16_t(timing.HTotal / CharacterPixels * CharacterPixels);
    made.DotClockHZ = check.ClockHz;
    check.Rates = timing_rates(made);
    check.Standard =
        check.Rates.LineHz >= StandardLineRateMin && check.Rates.LineHz <= StandardLineRateMax;
    if (monitor && rates_in_range(check.Rates, *monitor) == 0)
        check.Fault = TimingFault::OutOfRange;
    return check;
}
