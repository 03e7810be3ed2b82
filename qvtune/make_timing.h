// QVTUNE W H [REFRESH] [/M:monitor] [/P|/I] [/A] [/S], or a modeline in its stead: the
// timing generated for the monitor (qvtune/tune_monitor.h) or read from the modeline, its rates against the
// monitor's ranges, for an interlaced one what the resident QUORVEL sends of it, and
// the line for AUTOEXEC.BAT, with /A the timing added to the resident copy and with /S
// kept in QUORVEL.CFG. An out-of-range timing is shown but neither offered for
// AUTOEXEC.BAT nor added nor kept.
#pragma once
#include "qvtune/tune_arguments.h"
#include "timing/monitor_range.h"
#include "timing/timing_record.h"

// Returns QVTUNE's exit code.
int make_timing(TuneRequest& request);

// The timing's rates against the range, with a line on the frame rate when it is not
// the one asked for (asked 0: none was), then what QUORVEL sends of an interlaced
// one, the QUORVEL line, with /A the timing added and with /S (once added, when /A
// asks) kept in QUORVEL.CFG. Returns QVTUNE's exit code.
int offer_timing(const TimingRecord& timing, const TuneRequest& request,
                 const MonitorRange& range, double asked);
