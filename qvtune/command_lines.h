// The QUORVEL lines that give a fresh copy the resident copy's whole set-up, for
// AUTOEXEC.BAT: each at most the 126 characters DOS passes of a command line, split
// between units only (qvtune/setup_words.h). Toggles are relative, so they hold on
// whichever line they fall: each run of the later lines reconfigures what the first
// installed, and each word appears once.
#pragma once
#include <cstdint>

constexpr uint16_t MaxCommandLine = 126;

// The lines of the running copy's block (copied out of the resident copy).
void print_setup_lines();
