// Line and frame rates as the messages of QUORVEL and QVTUNE show them.
#pragma once
#include "timing/monitor_range.h"

// Tenths of a hertz ("15780.4"), and hundredths ("59.94"), rounded to nearest.
void print_tenths(double hz);
void print_hundredths(double hz);
// The monitor's line and frame rate ranges: "15625.0-15750.0 Hz and 49.50-65.00 Hz".
void print_range_rates(const MonitorRange& range);
