// QVTUNE /F:FILE: a text file of modelines, one a line, as modeline generators and X
// configurations write them (the word Modeline and the name may stand first); blank
// lines and lines that begin with # are passed over. Every line is read first: a line
// that is no modeline is named with its number and what was expected, and then
// nothing is offered or added. Otherwise each timing is checked against the monitor
// and printed with its QUORVEL -# line, and with /A added to the resident copy.
#pragma once
#include "qvtune/tune_arguments.h"
#include "timing/monitor_range.h"

// Returns QVTUNE's exit code: 2 for a file that cannot be read or a line that is no
// modeline, 1 when a timing was out of range or could not be added, else 0.
int make_file_timings(const TuneRequest& request, const MonitorRange& range);
