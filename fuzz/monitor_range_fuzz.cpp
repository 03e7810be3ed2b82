// A libFuzzer target for the monitor range reader and the decimal reader under it: any
// text as a preset name or 16 fields. The number at the start of the text is the double
// a correctly rounding strtod gives; a range the reader accepts has its ends in order,
// and every timing the generator makes for it at the ends of its line ranges is one
// the CRTC sends as it stands and the monitor receives as reported.
#include "platform/sim/sim_fault.h"
#include "timing/decimal_text.h"
#include "timing/monitor_range.h"
#include "timing/timing_generator.h"
#include "timing_oracle.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check_decimal(const std::string& text) {
    double value = 0;
    const char* end = read_decimal(text.c_str(), value);
    if (end == nullptr) return;
    std::string number(text.c_str(), end);
    double expected = std::strtod(number.c_str(), nullptr);
    if (std::memcmp(&value, &expected, sizeof value) != 0)
        fuzz::report("read_decimal differs from strtod", number);
}

void check_generated(int16_t width, int16_t height, const MonitorRange& range,
                     const std::string& text) {
    Modeline modeline{};
    if (height < 1 || generate_modeline(width, height, DefaultRefresh, range, modeline) != nullptr)
        return;
    TimingRecord timing{};
    modeline_to_timing(modeline, timing);
    fuzz::check_accepted(timing, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    check_decimal(text);
    MonitorRange range{};
    if (monitor_range_of(text.c_str(), range) != nullptr) return 0;
    if (!(range.HFreqMin <= range.HFreqMax && range.VFreqMin <= range.VFreqMax &&
          range.ProgressiveLinesMin <= range.ProgressiveLinesMax &&
          range.InterlacedLinesMin <= range.InterlacedLinesMax))
        fuzz::report("a range taken with its ends reversed", text);
    try {
        for (int16_t height : {range.ProgressiveLinesMin, range.ProgressiveLinesMax,
                               range.InterlacedLinesMin, range.InterlacedLinesMax})
            check_generated(320, height, range, text);
    } catch (const sim::Fault& fault) {
        fuzz::report(fault.what(), text);
    }
    return 0;
}
