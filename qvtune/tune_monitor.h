// The monitor QVTUNE judges a timing against: the one /M: names; else the one the
// resident QUORVEL's modes were made for (its -r), named on a line of its own; else
// generic_15. The resident copy keeps a monitor of its own 16 fields by its line and
// frame rates alone: those are taken with generic_15's porches, polarities and lines.
#pragma once
#include "qvtune/tune_arguments.h"
#include "timing/monitor_range.h"

// Fills range, and request.Monitor with the name to show; null when done, else what is
// wrong with the monitor /M: gave.
const char* tune_monitor(TuneRequest& request, MonitorRange& range);

// The monitor of the running copy's block (a resident copy's, copied out) as -r takes
// it: a preset's name, or the 16 fields without blanks of its own rates as above; null
// for the built-in timings.
const char* kept_monitor_text();
