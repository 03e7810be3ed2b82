// A user timing checked before it goes into the mode table, QUORVEL's -# records and
// QVTUNE's /A alike: refused with the reason when the CRTC, the clock synthesiser or
// the monitor in force cannot take it, taken with a warning when no monitor is in
// force and its line rate lies outside 15-17 kHz. The check counts an interlaced frame as
// the CRTC does while the card scans out both fields (the -t option of the block in
// hand, QUORVEL's or the one QVTUNE copied out).
#pragma once
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include <cstdint>

// 1 when the timing may be added. A refusal prints refusal (a console_print format
// given the picture's width and height), the reason, then refusal_end.
uint16_t user_timing_accepted(const TimingRecord& timing, const MonitorRange* monitor,
                              const char* refusal, const char* refusal_end);
// The table's added modes checked again, as a new monitor or true interlace asks: a
// pair that fails is withheld (kept, not offered) and named with the reason, one that
// passes is offered, again if it was withheld.
void recheck_user_timings();
