#include "transient/monitor_option.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/builtin_timings.h"
#include "timing/double_steps.h"
#include "timing/range_check.h"
#include "timing/timing_generator.h"
#include "transient/console_print.h"
#include "transient/mode_x_timings.h"
#include "transient/rate_text.h"
#include "transient/user_timing_check.h"

namespace {

constexpr char MonitorSeparator = ':';  // as in QVTUNE's /M:

// What the card's BIOS sends for its own 1024x768 modes (105h, 117h): 65 MHz over
// 1344 x 806, 48.4 kHz and 60 Hz.
constexpr TimingRates CardModeRates = {65000000.0 / 1344, 65000000.0 / (1344 * 806)};

// The installer runs once and alone: its records live in its data rather than on its
// stack, which interrupt handlers share.
MonitorRange range;
MonitorRange rates_in_force;
Modeline modeline;
TimingRecord made;

const char* make_for_monitor(const BuiltinTimingEntry& size) {
    return builtin_size_timing(size, range, made);
}

// The first built-in size the monitor takes, into made; 0 when it takes none.
uint16_t first_size_made() {
    for (const BuiltinTimingEntry* size = BuiltinTimingIndex; size->Width != 0; ++size)
        if (make_for_monitor(*size) == nullptr) return 1;
    return 0;
}

void remember_monitor(const MonitorPreset* preset) {
    MonitorInForce& monitor = program_state().Block.Monitor;
    monitor.Preset = preset ? uint8_t(preset - MonitorPresets + 1) : OwnMonitorRange;
    monitor.LineRateMin = uint32_t(rate_hundredths(range.HFreqMin));
    monitor.LineRateMax = uint32_t(rate_hundredths(range.HFreqMax));
    monitor.FrameRateMin = uint16_t(rate_hundredths(range.VFreqMin));
    monitor.FrameRateMax = uint16_t(rate_hundredths(range.VFreqMax));
    monitor.Guard = guard_rates(monitor.LineRateMin, monitor.LineRateMax, monitor.FrameRateMin,
                                monitor.FrameRateMax);
}

double rate_of(uint32_t hundredths) { return double_div(hundredths, HundredthsPerHertz); }

// Rates kept in hundredths of a hertz, in hertz with two decimals.
void print_rates(uint32_t low, uint32_t high) {
    print_hundredths(rate_of(low));
    console_print("-");
    print_hundredths(rate_of(high));
    console_print(" Hz");
}

}  // namespace

const char* builtin_size_timing(const BuiltinTimingEntry& size, const MonitorRange& monitor,
                                TimingRecord& timing) {
    const char* problem =
        generate_modeline(size.Width, size.Height, DefaultRefresh, monitor, modeline);
    if (problem == nullptr) modeline_to_timing(modeline, timing);
    return problem;
}

uint16_t apply_monitor_option(const char* text) {
    if (*text == MonitorSeparator) ++text;
    const char* problem = monitor_range_of(text, range);
    if (problem == nullptr && first_size_made() == 0)
        problem = "no built-in size can be made for this monitor";
    if (problem != nullptr) {
        console_print("Invalid -r option: %s\n", problem);
        return 1;
    }
    ResidentBlock& block = program_state().Block;
    block.FallbackTiming = made;
    for (const BuiltinTimingEntry* size = BuiltinTimingIndex; size->Width != 0; ++size) {
        if (const char* refused = make_for_monitor(*size)) {
            console_print("No %dx%d timing for this monitor (%s): its modes are not offered\n",
                          int(size->Width), int(size->Height), refused);
            mode_table_remove(size->Width, size->Height);
            continue;
        }
        ModeEntry entry{};
        timing_to_mode_entry(entry, made);
        mode_table_add(entry);
    }
    mode_table_make_vga_records();
    make_mode_x_timings(range);
    remember_monitor(find_monitor_preset(text));
    recheck_user_timings();
    monitor_option_limits(range, block.Options);
    return 1;
}

void monitor_option_limits(const MonitorRange& monitor, ResidentOptions& options) {
    // A game that picks the largest mode would drive the tube at the card's own rates:
    // they stay out of the list unless -o brings them back after this option.
    if (rates_in_range(CardModeRates, monitor) == 0) options.OriginalVesa1024x768 = 0;
}

const MonitorRange* monitor_in_force() {
    const MonitorInForce& monitor = program_state().Block.Monitor;
    if (monitor.Preset == NoMonitor) return nullptr;
    rates_in_force = MonitorRange{};
    rates_in_force.HFreqMin = rate_of(monitor.LineRateMin);
    rates_in_force.HFreqMax = rate_of(monitor.LineRateMax);
    rates_in_force.VFreqMin = rate_of(monitor.FrameRateMin);
    rates_in_force.VFreqMax = rate_of(monitor.FrameRateMax);
    return &rates_in_force;
}

void print_monitor_in_force(const char* label) {
    const MonitorInForce& monitor = program_state().Block.Monitor;
    if (monitor.Preset == NoMonitor) return;
    console_print("%s", label);
    if (monitor.Preset != OwnMonitorRange) {
        console_print("%s\n", MonitorPresets[monitor.Preset - 1].Name);
        return;
    }
    print_rates(monitor.LineRateMin, monitor.LineRateMax);
    console_print(", ");
    print_rates(monitor.FrameRateMin, monitor.FrameRateMax);
    console_print("\n");
}
