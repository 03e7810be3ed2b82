// The timings that the resident copy shows Mode X pictures with when its table has
// none of their size: made by the installer, with the same generator as QVTUNE's, for
// the monitor in force (the -r monitor, else generic_15), and kept in the resident
// block. The timer tick only looks them up: the generator's floating point would take
// longer than a tick may.
#pragma once
#include "timing/monitor_range.h"
#include <cstdint>

// Makes the timing of every size for the monitor; a size it takes none of is left
// without one (Width 0), which holds no picture.
void make_mode_x_timings(const MonitorRange& range);
// The same for generic_15, the monitor of the built-in timings.
void make_mode_x_timings_for_default_monitor();
