// QVTUNE W H [REFRESH] [/M:monitor] [/A]: the timing generated for the monitor, its
// rates against the monitor's ranges, for an interlaced one what the resident QUORVEL
// sends of it, the line for AUTOEXEC.BAT, and with /A the timing added to the
// resident copy. An out-of-range timing is shown but neither offered for
// AUTOEXEC.BAT nor added.
#pragma once
#include "qvtune/tune_arguments.h"

// Returns QVTUNE's exit code.
int make_timing(const TuneRequest& request);
