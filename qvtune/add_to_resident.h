// /A: the timing added to the resident QUORVEL's mode table at once, with the rules,
// the checks (against the monitor the resident copy keeps, if any) and the safety of
// QUORVEL's own -#: only a recognised copy is changed, and its block goes back with
// interrupts off, keeping what its timer hook owns.
#pragma once
#include "timing/timing_record.h"

// Returns QVTUNE's exit code; prints the new mode numbers, or why nothing changed.
int add_to_resident(const TimingRecord& timing);
