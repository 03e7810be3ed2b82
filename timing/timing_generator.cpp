#include "timing/timing_generator.h"
#include "hw/pll.h"
#include "timing/double_steps.h"
#include "timing/limit_text.h"

// Each step is a function of its own (not inlined): the doubles that -ffloat-store
// keeps in memory would otherwise all take stack slots in one frame, some 1.6 KB in
// the DOS build.
namespace {

// The CRTC counts at most this many characters in a line.
constexpr int16_t MaxLineCharacters = MaxRecordHTotal / CharacterPixels;
// And at least this many: a narrower picture gets a longer back porch.
constexpr int16_t MinLineCharacters = MinRecordHTotal / CharacterPixels;
// A porch or sync pulse grows while it is shorter than this share of its target.
constexpr double PorchMinimumShare = .90;
constexpr double Progressive = 1;
constexpr double Interlaced = 2;

int32_t round_near(double x) {
    return x < 0 ? ceil_to_int(double_sub(x, 0.5)) : floor_to_int(double_add(x, 0.5));
}

// Toward the odd neighbour: an interlaced field pair keeps its half line where the
// generator's parity puts it.
int32_t round_near_odd(double x) {
    return ceil_to_int(x) % 2 == 0 ? floor_to_int(x) : ceil_to_int(x);
}

double magnitude(double x) { return x < 0 ? -x : x; }

// The smallest whole multiple of rate that reaches low, if it does not pass high;
// 0 when it does.
[[gnu::noinline]] int16_t rate_multiple(double rate, double low, double high) {
    int16_t multiple = 1;
    while (double_mul(rate, multiple) < low) ++multiple;
    return double_mul(rate, multiple) <= high ? multiple : 0;
}

// The whole lines of blanking at the given line rate.
double blank_lines(double line_rate, const MonitorRange& r) {
    return round_near(double_mul(line_rate, r.VerticalBlank));
}

// The fastest frame rate at which the picture's lines and the blanking fit the line
// rate's maximum.
[[gnu::noinline]] double max_frame_rate(int16_t lines, const MonitorRange& r, double scan) {
    return double_div(r.HFreqMax, double_add(double_div(lines, scan), blank_lines(r.HFreqMax, r)));
}

// Lines per field for the picture at the frame rate, blanking included, then raised
// while the line rate stays below the range and one more line keeps it below the top.
[[gnu::noinline]] int32_t field_lines(int16_t lines, double frame_rate, const MonitorRange& r,
                                      double scan) {
    double picture_share =
        double_mul(scan, double_sub(1.0, double_mul(frame_rate, r.VerticalBlank)));
    double blank = round_near(
        double_mul(double_div(double_mul(frame_rate, lines), picture_share), r.VerticalBlank));
    double total = double_add(double_div(lines, scan), blank);
    int32_t field = int32_t(total > 1 ? total : 1);
    while (double_mul(frame_rate, field) < r.HFreqMin &&
           double_mul(frame_rate, field + 1) < r.HFreqMax)
        ++field;
    return field;
}

// One interval in characters: it grows while shorter than its minimum, or while one
// more character brings it nearer its target.
[[gnu::noinline]] bool grows(int16_t count, double char_time, double target) {
    double now = double_mul(count, char_time);
    double longer = double_mul(count + 1, char_time);
    return now < double_mul(target, PorchMinimumShare) ||
           magnitude(double_sub(longer, target)) < magnitude(double_sub(now, target));
}

// The front porch, sync pulse and back porch in characters, grown together until the
// character time they give no longer changes. 0 when the line would pass what the
// CRTC counts.
[[gnu::noinline]] uint16_t line_params(int16_t hactive, double line_rate, const MonitorRange& r,
                                       Modeline& m) {
    double line_time = double_mul(double_div(1, line_rate), MicrosecondsPerSecond);
    int16_t picture = int16_t(hactive / CharacterPixels);
    int16_t front = 1, sync = 1, back = 1;
    double char_time = 0;
    double next_char_time = 0;
    do {
        char_time = double_div(line_time, picture + front + sync + back);
        if (grows(front, char_time, r.HFrontPorch)) ++front;
        if (grows(sync, char_time, r.HSyncPulse)) ++sync;
        if (grows(back, char_time, r.HBackPorch)) ++back;
        // Intervals that together outgrow any line never settle.
        if (picture + front + sync + back > MaxLineCharacters) return 0;
        next_char_time = double_div(line_time, picture + front + sync + back);
    } while (next_char_time != char_time);
    if (picture + front + sync + back < MinLineCharacters)
        back = int16_t(MinLineCharacters - picture - front - sync);
    m.HSyncStart = int16_t((picture + front) * CharacterPixels);
    m.HSyncEnd = int16_t((picture + front + sync) * CharacterPixels);
    m.HTotal = int16_t((picture + front + sync + back) * CharacterPixels);
    return 1;
}

// The frame's total, and its sync from the porches centred in what the blanking
// leaves, of at least one line of each field; 0 when the sync would end past the
// frame.
[[gnu::noinline]] uint16_t vertical_params(double lines, double line_rate, double scan,
                                           const MonitorRange& r, Modeline& m) {
    double half_line = scan == Interlaced ? InterlaceHalfLine : 0;
    m.VTotal = int16_t(double_mul(lines, scan));
    double blank = double_add(blank_lines(line_rate, r), half_line);
    double margin = double_div(double_sub(m.VTotal - m.VDisplay, double_mul(blank, scan)), 2);
    double front_porch = double_add(
        double_add(margin, double_mul(double_mul(line_rate, r.VFrontPorch), scan)), half_line);
    int32_t front = scan == Interlaced ? round_near_odd(front_porch) : round_near(front_porch);
    int32_t sync = round_near(double_mul(double_mul(line_rate, r.VSyncPulse), scan));
    m.VSyncStart = int16_t(m.VDisplay + (front > 1 ? front : 1));
    // Two lines of an interlaced frame are one of each field, whatever field the
    // pulse starts in.
    int32_t fewest = scan == Interlaced ? 2 : 1;
    m.VSyncEnd = int16_t(m.VSyncStart + (sync > fewest ? sync : fewest));
    return m.VSyncEnd <= m.VTotal ? 1 : 0;
}

}  // namespace

const char* picture_request_problem(int16_t width, int16_t height, double refresh) {
    if (width < MinModelineSide || width > MaxModelineSide || height < MinModelineSide ||
        height > MaxModelineSide)
        return LimitText<Text("width and height must be "), MinModelineSide, Text(" to "),
                         MaxModelineSide>;
    if (!(refresh >= MinRefreshHz && refresh <= MaxRefreshHz))
        return LimitText<Text("the refresh rate must be "), int32_t(MinRefreshHz), Text(" to "),
                         int32_t(MaxRefreshHz), Text(" Hz")>;
    return nullptr;
}

int16_t interlaced_frame_lines(int16_t height, const MonitorRange& range) {
    if (range.InterlacedLinesMin == 0 || height > range.InterlacedLinesMax) return 0;
    if (height >= range.InterlacedLinesMin) return height;
    if (height < MinHeldInterlacedLines) return 0;
    // A frame of whole field pairs.
    return int16_t((range.InterlacedLinesMin + 1) / 2 * 2);
}

const char* generate_modeline(int16_t width, int16_t height, double refresh,
                              const MonitorRange& range, Modeline& modeline) {
    if (const char* problem = picture_request_problem(width, height, refresh)) return problem;
    Modeline m{};
    // The generator takes the refresh rate as a single-precision number.
    float single_refresh = float(refresh);
    double frame_rate = single_refresh;
    int16_t multiple = rate_multiple(frame_rate, range.VFreqMin, range.VFreqMax);
    if (multiple == 0) {
        frame_rate = frame_rate < range.VFreqMin ? range.VFreqMin : range.VFreqMax;
        multiple = 1;
    }
    bool progressive = range.ProgressiveLinesMin != 0 && height >= range.ProgressiveLinesMin &&
                       height <= range.ProgressiveLinesMax;
    int16_t frame_height = progressive ? height : interlaced_frame_lines(height, range);
    if (frame_height == 0)
        return "the height fits neither the progressive nor the interlaced lines of the monitor";
    double scan = progressive ? Progressive : Interlaced;
    // Each field shows half the picture's lines.
    if (!progressive && height % 2 != 0) return "an interlaced picture has an even number of lines";
    double wanted_rate = double_mul(frame_rate, multiple);
    double fastest_rate = max_frame_rate(frame_height, range, scan);
    frame_rate = wanted_rate < fastest_rate ? wanted_rate : fastest_rate;

    m.HDisplay = int16_t((width + CharacterPixels - 1) / CharacterPixels * CharacterPixels);
    // A picture shorter than the frame: the porches share the lines it leaves over, so
    // that it sits in the middle of the tube.
    m.VDisplay = height;
    double half_line = scan == Interlaced ? InterlaceHalfLine : 0;
    double lines = double_add(field_lines(frame_height, frame_rate, range, scan), half_line);
    double line_rate = double_mul(frame_rate, lines);
    if (line_params(m.HDisplay, line_rate, range, m) == 0)
        return "the line would be longer than the CRTC counts";
    double clock = double_mul(m.HTotal, line_rate);
    if (!(clock <= MaxDotClockHz))
        return LimitText<Text("the dot clock would pass "), int32_t(MaxDotClockHz / HzPerMHz),
                         Text(" MHz")>;
    m.ClockHz = int32_t(clock);

    if (vertical_params(lines, line_rate, scan, range, m) == 0)
        return "the monitor's vertical porches do not fit the frame";
    m.HSyncPositive = range.HSyncPositive;
    m.VSyncPositive = range.VSyncPositive;
    m.Interlace = scan == Interlaced ? 1 : 0;
    m.DoubleScan = 0;
    TimingRecord record{};
    modeline_to_timing(m, record);
    if (const char* problem = timing_shape_text(timing_shape_fault(record))) return problem;
    modeline = m;
    return nullptr;
}
