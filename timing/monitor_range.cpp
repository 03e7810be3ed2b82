#include "timing/monitor_range.h"
#include "timing/decimal_text.h"
#include "timing/double_steps.h"

// The ranges the 15 kHz community's modeline generator ships for these monitors.
const MonitorPreset MonitorPresets[] = {
    {"generic_15", "15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, "
                   "288, 448, 576"},
    {"arcade_15", "15625-16200, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, 192, "
                  "288, 448, 576"},
    {"arcade_15ex", "15625-16500, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, 0.192, 1.024, 0, 0, "
                    "192, 288, 448, 576"},
    {"ntsc", "15734.26-15734.26, 59.94-59.94, 1.500, 4.700, 4.700, 0.191, 0.191, 0.953, 0, 0, 192, "
             "240, 448, 480"},
    {"pal", "15625.00-15625.00, 50.00-50.00, 1.500, 4.700, 5.800, 0.064, 0.160, 1.056, 0, 0, 192, "
            "288, 448, 576"},
    {"k7000", "15625-15800, 49.50-63.00, 2.000, 4.700, 8.000, 0.064, 0.160, 1.056, 0, 0, 192, 288, "
              "448, 576"},
    {"h9110",
     "15625-16670, 49.5-65, 2.000, 4.700, 8.000, 0.064, 0.160, 1.056, 0, 0, 192, 288, 448, 576"},
    {"polo",
     "15625-16670, 49.5-65, 2.000, 4.700, 8.000, 0.064, 0.160, 1.056, 0, 0, 192, 288, 448, 576"},
    {nullptr, nullptr},
};

// The steps are functions of their own, not inlined: the doubles that -ffloat-store
// keeps in memory would otherwise all take stack slots in one frame.
namespace {

// What the generator accepts as a monitor at all: rates a CRT can have, and a
// progressive picture of at least this many lines.
constexpr double LineRateMin = 14000;
constexpr double LineRateMax = 540672;
constexpr double FrameRateMin = 40;
constexpr double FrameRateMax = 200;
constexpr int16_t ProgressiveLinesFloor = 128;
constexpr double MillisecondsPerSecond = 1000;

bool same_name(const char* a, const char* b) {
    while (*a && fold_case(*a) == fold_case(*b)) {
        ++a;
        ++b;
    }
    return *a == '\0' && *b == '\0';
}

const char* read_value(const char* text, double& value) { return read_decimal(text, value); }
const char* read_value(const char* text, int16_t& value) { return read_integer(text, value); }

// One field and the separator after it; null once a field or separator is missing.
template <typename Value>
[[gnu::noinline]] const char* field(const char* text, Value& value, char separator) {
    if (text) text = read_value(text, value);
    if (!text || separator == '\0') return text;
    return *text == separator ? text + 1 : nullptr;
}

bool within(double value, double low, double high) { return value >= low && value <= high; }

// The number of lines the blanking needs at the highest line rate, added to a
// picture's lines per field, must still fit one frame at the lowest frame rate.
bool lines_fit(int16_t field_lines, const MonitorRange& r) {
    double frame_lines = double_add(field_lines, double_mul(r.HFreqMax, r.VerticalBlank));
    return double_mul(frame_lines, r.VFreqMin) <= r.HFreqMax;
}

[[gnu::noinline]] const char* range_problem(const MonitorRange& r) {
    if (!within(r.HFreqMin, LineRateMin, LineRateMax) ||
        !within(r.HFreqMax, r.HFreqMin, LineRateMax))
        return "line rate range out of bounds";
    if (!within(r.VFreqMin, FrameRateMin, FrameRateMax) ||
        !within(r.VFreqMax, r.VFreqMin, FrameRateMax))
        return "frame rate range out of bounds";
    // No horizontal interval may be longer than a whole line, no vertical one longer
    // than a whole frame.
    double line_time = double_mul(double_div(1, r.HFreqMax), MicrosecondsPerSecond);
    double frame_time = double_div(1, r.VFreqMax);
    if (!(r.HFrontPorch > 0 && r.HFrontPorch <= line_time) ||
        !(r.HSyncPulse > 0 && r.HSyncPulse <= line_time) ||
        !(r.HBackPorch > 0 && r.HBackPorch <= line_time))
        return "horizontal porch or sync out of bounds";
    if (!(r.VFrontPorch > 0 && r.VFrontPorch <= frame_time) ||
        !(r.VSyncPulse > 0 && r.VSyncPulse <= frame_time) ||
        !(r.VBackPorch > 0 && r.VBackPorch <= frame_time))
        return "vertical porch or sync out of bounds";
    if ((r.HSyncPositive != 0 && r.HSyncPositive != 1) ||
        (r.VSyncPositive != 0 && r.VSyncPositive != 1))
        return "sync polarity must be 0 or 1";
    if ((r.ProgressiveLinesMin > 0 && r.ProgressiveLinesMin < ProgressiveLinesFloor) ||
        r.ProgressiveLinesMax < r.ProgressiveLinesMin || !lines_fit(r.ProgressiveLinesMin, r) ||
        !lines_fit(r.ProgressiveLinesMax, r))
        return "progressive lines out of bounds";
    if (r.InterlacedLinesMin == 0) {
        if (r.InterlacedLinesMax != 0) return "interlaced lines out of bounds";
    } else if (r.InterlacedLinesMin < r.ProgressiveLinesMax ||
               r.InterlacedLinesMin < 2 * ProgressiveLinesFloor ||
               r.InterlacedLinesMax < r.InterlacedLinesMin ||
               !lines_fit(int16_t(r.InterlacedLinesMin / 2), r) ||
               !lines_fit(int16_t(r.InterlacedLinesMax / 2), r)) {
        return "interlaced lines out of bounds";
    }
    return nullptr;
}

}  // namespace

const MonitorPreset* find_monitor_preset(const char* name) {
    for (const MonitorPreset* preset = MonitorPresets; preset->Name; ++preset)
        if (same_name(name, preset->Name)) return preset;
    return nullptr;
}

const char* read_monitor_range(const char* text, MonitorRange& range) {
    MonitorRange& r = range;
    r = MonitorRange{};
    text = field(text, r.HFreqMin, '-');
    text = field(text, r.HFreqMax, ',');
    text = field(text, r.VFreqMin, '-');
    text = field(text, r.VFreqMax, ',');
    text = field(text, r.HFrontPorch, ',');
    text = field(text, r.HSyncPulse, ',');
    text = field(text, r.HBackPorch, ',');
    text = field(text, r.VFrontPorch, ',');
    text = field(text, r.VSyncPulse, ',');
    text = field(text, r.VBackPorch, ',');
    text = field(text, r.HSyncPositive, ',');
    text = field(text, r.VSyncPositive, ',');
    text = field(text, r.ProgressiveLinesMin, ',');
    text = field(text, r.ProgressiveLinesMax, ',');
    text = field(text, r.InterlacedLinesMin, ',');
    text = field(text, r.InterlacedLinesMax, '\0');
    if (!text || *skip_blanks(text) != '\0')
        return "a monitor range is 16 fields: HfreqMin-HfreqMax, VfreqMin-VfreqMax, then 12 more";
    r.VFrontPorch = double_div(r.VFrontPorch, MillisecondsPerSecond);
    r.VSyncPulse = double_div(r.VSyncPulse, MillisecondsPerSecond);
    r.VBackPorch = double_div(r.VBackPorch, MillisecondsPerSecond);
    r.VerticalBlank = double_add(double_add(r.VFrontPorch, r.VSyncPulse), r.VBackPorch);
    return range_problem(r);
}

const char* monitor_range_of(const char* preset_or_fields, MonitorRange& range) {
    if (const MonitorPreset* preset = find_monitor_preset(preset_or_fields))
        return read_monitor_range(preset->Range, range);
    // Fields are separated by commas; a single word can only have been a name.
    for (const char* c = preset_or_fields; *c; ++c)
        if (*c == ',') return read_monitor_range(preset_or_fields, range);
    return "unknown monitor preset";
}
