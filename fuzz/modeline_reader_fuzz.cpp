// A libFuzzer target for the modeline reader: any text as a modeline. One it accepts
// has a clock, becomes a record the CRTC sends as it stands, and once the record is
// set on the simulated PC the monitor receives what the record says.
#include "platform/sim/sim_fault.h"
#include "timing/modeline.h"
#include "timing_oracle.h"
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    Modeline modeline{};
    if (read_modeline(text.c_str(), modeline) != nullptr) return 0;
    if (modeline.ClockHz <= 0) fuzz::report("a modeline taken without a clock", text);
    TimingRecord timing{};
    modeline_to_timing(modeline, timing);
    try {
        fuzz::check_accepted(timing, text);
    } catch (const sim::Fault& fault) {
        fuzz::report(fault.what(), text);
    }
    return 0;
}
