// A libFuzzer target for the timing generator: any picture size and refresh rate on a
// preset or on a monitor range of any 16 fields. A timing it makes is one the CRTC
// sends as it stands, and once set on the simulated PC the monitor receives what the
// record says, which is what QVTUNE reports and judges against the range.
#include "platform/sim/sim_fault.h"
#include "timing/monitor_range.h"
#include "timing/timing_generator.h"
#include "timing_oracle.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// 16 fields about a CRT's, each drawn from a span that reaches past what the range
// reader accepts.
std::string any_range(FuzzedDataProvider& in) {
    double hmin = in.ConsumeFloatingPointInRange(10000.0, 150000.0);
    double hmax = hmin + in.ConsumeFloatingPointInRange(0.0, 20000.0);
    double vmin = in.ConsumeFloatingPointInRange(30.0, 150.0);
    double vmax = vmin + in.ConsumeFloatingPointInRange(0.0, 80.0);
    double porches[6];
    for (double& porch : porches) porch = in.ConsumeFloatingPointInRange(0.0, 12.0);
    int lines[4];
    for (int& line : lines) line = in.ConsumeIntegralInRange(0, 2100);
    char text[400];
    std::snprintf(text, sizeof text, "%.2f-%.2f,%.2f-%.2f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d,%d,%d,%d",
                  hmin, hmax, vmin, vmax, porches[0], porches[1], porches[2], porches[3] / 4,
                  porches[4] / 4, porches[5] / 4, int(in.ConsumeBool()), int(in.ConsumeBool()),
                  lines[0], lines[1], lines[2], lines[3]);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::string monitor =
        in.ConsumeBool()
            ? MonitorPresets[in.ConsumeIntegralInRange(0, fuzz::preset_count() - 1)].Range
            : any_range(in);
    int16_t width = in.ConsumeIntegralInRange<int16_t>(0, 2049);
    int16_t height = in.ConsumeIntegralInRange<int16_t>(0, 2049);
    double refresh = in.ConsumeBool() ? in.PickValueInArray({50.0, 59.94, 60.0, 30.0, 120.0})
                                      : in.ConsumeFloatingPointInRange(0.5, 210.0);
    std::string input = monitor + " " + std::to_string(width) + "x" + std::to_string(height) +
                        "@" + std::to_string(refresh);
    MonitorRange range{};
    if (monitor_range_of(monitor.c_str(), range) != nullptr) return 0;
    Modeline modeline{};
    if (generate_modeline(width, height, refresh, range, modeline) != nullptr) return 0;
    TimingRecord timing{};
    modeline_to_timing(modeline, timing);
    try {
        if (timing.Width != modeline.HDisplay || timing.Height != height)
            fuzz::report("the picture made is not the size asked", input);
        fuzz::check_accepted(timing, input);
    } catch (const sim::Fault& fault) {
        fuzz::report(fault.what(), input);
    }
    return 0;
}
