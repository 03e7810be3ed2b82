#include "qvtune/tune_report.h"
#include "hw/platform.h"
#include "qvtune/scratch.h"
#include "qvtune/setup_words.h"
#include "timing/range_check.h"
#include "timing/vga_pictures.h"
#include "transient/console_print.h"
#include "transient/rate_text.h"

uint16_t print_timing_against_range(const TimingRecord& timing, const char* monitor,
                                    const MonitorRange& range) {
    TimingRates rates = timing_rates(timing);
    console_print("%dx%d on %s: line rate ", timing.Width, timing.Height, monitor);
    print_tenths(rates.LineHz);
    console_print(" Hz, %s rate ", timing.Interlace ? "field" : "frame");
    print_hundredths(rates.FrameHz);
    console_print(" Hz, %s, dot clock %lu Hz\n", timing.Interlace ? "interlaced" : "progressive",
                  uint32_t(timing.DotClockHZ));
    console_print("The monitor takes ");
    print_range_rates(range);
    uint16_t inside = rates_in_range(rates, range);
    console_print(" (0.5% either way): %s\n",
                  inside ? "in range." : "OUT OF RANGE, not safe for it.");
    return inside;
}

void print_rate_note(const TimingRecord& timing, double asked, const char* monitor,
                     const MonitorRange& range) {
    double made = timing_rates(timing).FrameHz;
    double apart = made > asked ? made - asked : asked - made;
    if (apart <= asked * RangeTolerance) return;
    const char* kind = timing.Interlace ? "field" : "frame";
    console_print("The %s rate is ", kind);
    print_hundredths(made);
    console_print(" Hz, not the ");
    print_hundredths(asked);
    console_print(" Hz asked for: ");
    bool outside = asked < range.VFreqMin || asked > range.VFreqMax;
    double fastest = asked > range.VFreqMax ? range.VFreqMax : asked;
    if (outside) {
        console_print("%s takes ", monitor);
        print_hundredths(range.VFreqMin);
        console_print("-");
        print_hundredths(range.VFreqMax);
        console_print(" Hz");
    }
    if (made < fastest * (1 - RangeTolerance)) {
        console_print("%s%d lines with their blanking fit no faster %s at ",
                      outside ? ", and " : "", timing.Height, kind);
        if (outside)
            console_print("its");
        else
            console_print("%s's", monitor);
        console_print(" highest line rate, ");
        print_tenths(range.HFreqMax);
        console_print(" Hz");
    }
    console_print(".\n");
}

void print_interlace_kind(const TimingRecord& timing, uint16_t card_fields) {
    if (timing.Interlace == 0) return;
    TimingRecord sent = timing;
    // Sent through a doubled stride, every field is the same whole number of lines.
    if (card_fields == 0) sent.Interlace = 0;
    double field_hz = timing_rates(sent).FrameHz;
    if (card_fields != 0)
        console_print("QUORVEL -t sends true interlace: both %d-line fields of the %d-line "
                      "picture at ",
                      timing.VDispEnd, timing.Height);
    else
        console_print("QUORVEL sends the same %d-line field, every second line of the picture, "
                      "at ",
                      timing.VDispEnd);
    print_hundredths(field_hz);
    console_print(card_fields != 0 ? " Hz.\n" : " Hz (-t on a Voodoo3 sends both fields).\n");
}

namespace {
char (&record)[MaxWordText] = scratch.Step.Record;
}  // namespace

void print_quorvel_line(const TimingRecord& timing, uint16_t vga_mode) {
    timing_record_text(record, MaxWordText, timing, vga_mode);
    console_print("QUORVEL %s\n", record);
}

namespace {

constexpr uint32_t HzPerMegahertz = 1000000;
constexpr int16_t MegahertzDecimals = 6;

// The CRTC's lines (a field's, or counted twice by the scan) as lines of the frame.
int16_t frame_lines(const TimingRecord& timing, int16_t lines) {
    if (timing.Interlace) return int16_t(lines * 2);
    return timing.DoubleScan ? int16_t(lines / 2) : lines;
}

}  // namespace

void print_modeline(const TimingRecord& timing) {
    uint32_t clock = uint32_t(timing.DotClockHZ);
    char decimals[MegahertzDecimals + 1];
    uint32_t rest = clock % HzPerMegahertz;
    for (int16_t i = MegahertzDecimals - 1; i >= 0; --i, rest /= 10)
        decimals[i] = char('0' + rest % 10);
    decimals[MegahertzDecimals] = '\0';
    console_print("Modeline \"%dx%d\" %lu.%s", timing.Width, timing.Height, clock / HzPerMegahertz,
                  decimals);
    // An interlaced frame has the half line of each field: one line more than two fields.
    const int16_t numbers[] = {
        timing.HDispEnd,
        timing.HSyncStart,
        timing.HSyncEnd,
        timing.HTotal,
        frame_lines(timing, timing.VDispEnd),
        frame_lines(timing, timing.VSyncStart),
        frame_lines(timing, timing.VSyncEnd),
        int16_t(frame_lines(timing, timing.VTotal) + (timing.Interlace ? 1 : 0))};
    for (int16_t number : numbers) console_print(" %d", number);
    console_print(" %chsync %cvsync%s%s\n", timing.HSyncNegative ? '-' : '+',
                  timing.VSyncNegative ? '-' : '+', timing.Interlace ? " interlace" : "",
                  timing.DoubleScan ? " doublescan" : "");
}
