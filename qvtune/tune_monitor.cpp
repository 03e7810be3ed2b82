#include "qvtune/tune_monitor.h"
#include "qvtune/scratch.h"
#include "hw/platform.h"
#include "transient/console_print.h"
#include "transient/resident_copy.h"
#include "resident/program_state.h"
#include "timing/timing_generator.h"

namespace {

constexpr char ResidentRatesName[] = "the resident monitor";
constexpr char FieldSeparator = ',';
constexpr uint16_t RateFields = 2;  // the line rates, then the frame rates
constexpr uint16_t HundredthsPerUnit = 100;
constexpr uint16_t MaxMonitorText = MaxWordText;

char (&monitor_text)[MaxMonitorText] = scratch.Step.Monitor;

// A rate kept in hundredths of a hertz, in hertz with both decimals.
uint16_t put_rate(uint16_t at, uint32_t hundredths) {
    uint16_t cents = uint16_t(hundredths % HundredthsPerUnit);
    return uint16_t(at + text_print(monitor_text + at, uint16_t(MaxMonitorText - at), "%lu.%d%d",
                                    hundredths / HundredthsPerUnit, cents / 10, cents % 10));
}

uint16_t put_range(uint16_t at, uint32_t low, uint32_t high) {
    at = put_rate(at, low);
    monitor_text[at++] = '-';
    at = put_rate(at, high);
    monitor_text[at++] = FieldSeparator;
    return at;
}

// The rates kept, then the default monitor's other fields, blanks left out.
const char* own_range_text(const MonitorInForce& monitor) {
    uint16_t at = put_range(0, monitor.LineRateMin, monitor.LineRateMax);
    at = put_range(at, monitor.FrameRateMin, monitor.FrameRateMax);
    const char* rest = find_monitor_preset(DefaultMonitor)->Range;
    for (uint16_t separators = 0; separators < RateFields; ++rest)
        if (*rest == FieldSeparator) ++separators;
    for (; *rest != '\0' && at + 1 < MaxMonitorText; ++rest)
        if (*rest != ' ') monitor_text[at++] = *rest;
    monitor_text[at] = '\0';
    return monitor_text;
}

}  // namespace

const char* kept_monitor_text() {
    const MonitorInForce& monitor = program_state().Block.Monitor;
    if (monitor.Preset == NoMonitor) return nullptr;
    if (monitor.Preset == OwnMonitorRange) return own_range_text(monitor);
    return MonitorPresets[monitor.Preset - 1].Name;
}

const char* tune_monitor(TuneRequest& request, MonitorRange& range) {
    if (request.MonitorGiven) return monitor_range_of(request.Monitor, range);
    FarAddress resident_state{0, 0};
    const char* kept = copy_out_resident_block(resident_state) != 0 ? kept_monitor_text() : nullptr;
    if (kept == nullptr) return monitor_range_of(request.Monitor, range);
    if (program_state().Block.Monitor.Preset == OwnMonitorRange) {
        request.Monitor = ResidentRatesName;
        console_print("QVTUNE judges against the line and frame rates of the resident "
                      "QUORVEL's monitor (its -r), with %s's porches and lines.\n",
                      DefaultMonitor);
    } else {
        request.Monitor = kept;
        console_print("QVTUNE judges against %s, the monitor of the resident QUORVEL (its -r).\n",
                      kept);
    }
    return monitor_range_of(kept, range);
}
