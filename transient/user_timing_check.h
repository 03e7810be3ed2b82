// A user timing checked before it goes into the mode table, QUORVEL's -# records and
// QVTUNE's /A alike: refused with the reason when the CRTC, the clock synthesiser or
// the monitor in force cannot take it, taken with a warning when no monitor is in
// force and its line rate lies outside 15-17 kHz.
#pragma once
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include <cstdint>

// 1 when the timing may be added. A refusal prints refusal (a console_print format
// given the picture's width and height), the reason, then refusal_end.
uint16_t user_timing_accepted(const TimingRecord& timing, const MonitorRange* monitor,
                              const char* refusal, const char* refusal_end);
