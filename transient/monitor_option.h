// The monitor option (-r): the mode table's built-in sizes and its fallback timing made
// again for one monitor by the timing generator, and the record of that monitor that
// the resident copy keeps for later runs.
#pragma once
#include "resident/resident_block.h"
#include "timing/builtin_timings.h"
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include <cstdint>

// text: what follows the option letter, a preset's name or QVTUNE's 16 fields, with or
// without QVTUNE's ":" before them. Every built-in size the generator can make for the
// monitor gets that timing; a size it cannot make leaves the table, with a message that
// says why. A monitor that cannot be read, or for which no size can be made, is refused
// with "Invalid -r option: " and the reason, and nothing changes. Returns 1: the walk
// goes on either way.
uint16_t apply_monitor_option(const char* text);
// What the monitor option turns off for the monitor: the card's own 1024x768 modes
// when its rates are outside the monitor's.
void monitor_option_limits(const MonitorRange& monitor, ResidentOptions& options);
// The timing the monitor option gives a built-in size on the monitor, into timing: null
// when the generator can make it, else why not.
const char* builtin_size_timing(const BuiltinTimingEntry& size, const MonitorRange& monitor,
                                TimingRecord& timing);
// The line and frame rates of the monitor the running copy's table was made for, the
// rest of the range 0; null when the table is the built-in one.
const MonitorRange* monitor_in_force();
// label, the monitor's name (a preset's, or its two rate ranges) and a new line; nothing
// when the table is the built-in one.
void print_monitor_in_force(const char* label);
