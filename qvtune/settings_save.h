// What QVTUNE keeps in QUORVEL.CFG (transient/settings_file.h): the placement and
// timings it has set, as the lines a QUORVEL that installs reads. Every word of the
// file that set one of them before (-x, -y, -1 and -2 in either form, a -# record or a
// modeline of one of the timings' sizes) leaves it; every other word, line and comment
// stays as it was, and a line left with nothing but blanks goes. The new words follow
// at the end, after any -r, which would otherwise make the sizes again: the placement
// on one line, then each timing's -# record on a line of its own.
#pragma once
#include "timing/placement.h"
#include "timing/timing_record.h"
#include <cstdint>

// The timing of the i-th of the timings to save, into timing; returns the VGA mode whose
// record it is, NoVgaMode for a pair of VBE modes.
using TimingAt = uint16_t (*)(uint16_t i, TimingRecord& timing);
// placement: null to leave the file's placement as it is. Null when saved, else why not
// (the file is then as it was).
const char* save_settings(const Placement* placement, uint16_t count, TimingAt timing_at);
// "Saved in C:\QUORVEL.CFG.", or that nothing was saved there and why.
void print_save_result(const char* problem);
