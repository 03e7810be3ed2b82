// QVTUNE /T: the test pattern on the monitor, moved live with the keys. Each change
// goes into the resident copy at once (its block copied out fresh, the settings put
// in, written back as a reconfiguration writes it) and the mode is set again, so the
// resident copy re-times it with the new settings. Enter keeps the settings and
// prints the line for AUTOEXEC.BAT; Esc puts back the settings as they were. Either
// way, and after a mode that cannot be set, the text screen is set up again.
#pragma once
#include <cstdint>

// mode: an added VBE mode of the resident copy's list, or 03h, 12h or 13h; NoMode
// for the list's first 8-bit mode. Returns the program's exit code.
int run_test_pattern(uint16_t mode);
