// QVTUNE.COM: timings for the cabinet's monitor, made on the DOS PC from a monitor
// preset and printed as the QUORVEL -# line for AUTOEXEC.BAT, or added to the
// resident copy at once. It never stays resident.
#pragma once
#include <cstdint>

// Exit codes.
constexpr int TuneDone = 0;
constexpr int TuneRefused = 1;  // out of range, or nothing to add it to
constexpr int TuneBadInput = 2;

// argv[0] is the program name.
int qvtune_main(int argc, const char* const* argv);
