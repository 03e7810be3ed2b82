// A monitor's ranges, as the modeline generator takes them: line and frame rates,
// porches and sync pulses, polarities and the line counts it accepts progressive and
// interlaced. Given as 16 fields, "HfreqMin-HfreqMax, VfreqMin-VfreqMax, HFrontPorch,
// HSyncPulse, HBackPorch, VFrontPorch, VSyncPulse, VBackPorch, HSyncPol, VSyncPol,
// ProgressiveLinesMin, ProgressiveLinesMax, InterlacedLinesMin, InterlacedLinesMax",
// or by the name of a preset.
#pragma once
#include <cstdint>

struct MonitorRange {
    double HFreqMin, HFreqMax;                   // Hz
    double VFreqMin, VFreqMax;                   // Hz
    double HFrontPorch, HSyncPulse, HBackPorch;  // microseconds
    double VFrontPorch, VSyncPulse, VBackPorch;  // seconds (given in milliseconds)
    double VerticalBlank;                        // the three vertical intervals, seconds
    int16_t HSyncPositive, VSyncPositive;        // 0 negative, 1 positive
    int16_t ProgressiveLinesMin, ProgressiveLinesMax;
    int16_t InterlacedLinesMin, InterlacedLinesMax;  // 0, 0: no interlace
};

constexpr double MicrosecondsPerSecond = 1000000;  // the horizontal intervals' unit

struct MonitorPreset {
    const char* Name;
    const char* Range;  // the 16 fields
};

// Ended by an entry with a null Name.
extern const MonitorPreset MonitorPresets[];

// The preset of that name, letters in either case; null when there is none.
const MonitorPreset* find_monitor_preset(const char* name);
// Reads the 16 fields into range and checks that they describe a monitor; null when
// they do, else what is wrong with them (range then holds what was read).
const char* read_monitor_range(const char* text, MonitorRange& range);
// A preset's name or the 16 fields.
const char* monitor_range_of(const char* preset_or_fields, MonitorRange& range);
