// The commands that make timings as QVTUNE.COM makes them, from the same core:
//   timing W H [REFRESH] [PRESET | "16 fields"]   a generated timing (60 Hz and
//                                                  generic_15 unless given)
//   modeline TEXT... [PRESET | 16,fields]          an imported XFree86 modeline,
//                                                  checked against the monitor
//                                                  (generic_15 unless given)
// Each prints "<command> clock=<achieved Hz> hfreq=<Hz> vfreq=<Hz> interlace=<yes|no>
// range=<ok|out> record=-# <the 20 numbers of the user timing>".
#include "timing/decimal_text.h"
#include "timing/range_check.h"
#include "timing/timing_generator.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char TimingUsage[] = "timing W H [REFRESH] [PRESET | \"16 fields\"]";
constexpr char ModelineUsage[] = "modeline TEXT... [PRESET | 16,fields,without,blanks]";

// A plain decimal number, nothing after it.
bool is_number(const std::string& word, double& value) {
    const char* end = read_decimal(word.c_str(), value);
    return end && *end == '\0';
}

std::string line_of(const char* name, const TimingRecord& timing, const MonitorRange& range) {
    TimingRates rates = timing_rates(timing);
    std::string line = std::string(name) + " clock=" + std::to_string(timing.DotClockHZ) +
                       " hfreq=" + decimal_text(rate_tenths(rates.LineHz), 1) +
                       " vfreq=" + decimal_text(rate_hundredths(rates.FrameHz), 2) +
                       " interlace=" + (timing.Interlace ? "yes" : "no") +
                       " range=" + (rates_in_range(rates, range) ? "ok" : "out") + " record=-#";
#define TIMING_LINE_FIELD(type, field) line += " " + std::to_string(timing.field);
    TIMING_FIELDS(TIMING_LINE_FIELD)
#undef TIMING_LINE_FIELD
    return line;
}

std::string timing(sim::Pc&, const std::vector<std::string>& args) {
    if (args.size() < 2) throw InputError(std::string("usage: ") + TimingUsage);
    int16_t width = int16_t(parse_decimal(args[0], MinModelineSide, MaxModelineSide, "width"));
    int16_t height = int16_t(parse_decimal(args[1], MinModelineSide, MaxModelineSide, "height"));
    double refresh = DefaultRefresh;
    size_t monitor_at = 2;
    if (args.size() > 2 && is_number(args[2], refresh)) monitor_at = 3;
    std::string monitor = DefaultMonitor;
    MonitorRange range = monitor_argument(args, monitor_at, monitor);
    Modeline modeline{};
    if (const char* problem = generate_modeline(width, height, refresh, range, modeline))
        throw InputError(std::string("no timing of that size on \"") + monitor + "\": " + problem);
    TimingRecord record{};
    modeline_to_timing(modeline, record);
    return line_of("timing", record, range);
}

// The last word names the monitor when it is a preset or holds the 16 fields: no word
// of a modeline is either.
bool names_monitor(const std::string& word) {
    return find_monitor_preset(word.c_str()) != nullptr || word.find(',') != std::string::npos;
}

std::string modeline(sim::Pc&, const std::vector<std::string>& args) {
    if (args.empty()) throw InputError(std::string("usage: ") + ModelineUsage);
    size_t words = args.size() > 1 && names_monitor(args.back()) ? args.size() - 1 : args.size();
    std::string text;
    for (size_t i = 0; i < words; ++i) text += (text.empty() ? "" : " ") + args[i];
    Modeline imported{};
    if (const char* problem = read_modeline(text.c_str(), imported)) throw InputError(problem);
    TimingRecord record{};
    modeline_to_timing(imported, record);
    std::string monitor = DefaultMonitor;
    return line_of("modeline", record, monitor_argument(args, words, monitor));
}

CommandEntry timing_entry("timing", TimingUsage, timing);
CommandEntry modeline_entry("modeline", ModelineUsage, modeline);

}  // namespace
}  // namespace tool
