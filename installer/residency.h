// The DOS side of a run once its checks have passed: a first installation, or the
// reconfiguration or unloading of a resident copy, and where that copy keeps what a
// later run reads and writes.
#pragma once
#include "hw/far_address.h"
#include "transient/multiplex_client.h"
#include <cstdint>

// Gives the running copy's block its defaults, applies QUORVEL.CFG beside the program
// unless the command line names a settings file, then the command line, hooks INT 10h
// and INT 08h, and INT 2Dh on the scan's free multiplex number when it found one, and
// stays resident; returns only when the command line stopped the run.
void install(uint16_t count, const char* const* words, const MultiplexScan& scan);
// Ends the program with exit code 1, keeping it from its PSP up to just past the
// current stack position.
[[noreturn]] void stay_resident();
// The paragraphs a copy keeps, from its PSP up to just past its resident part.
uint16_t resident_paragraphs();
// Asks DOS for its DBCS lead-byte table; the resident copy's VGA hook reads it.
void read_dbcs_table();

// Copies the block of the resident copy whose state is at resident_state out, applies
// the command line to it, then writes it back or unloads.
void serve_resident_copy(FarAddress resident_state, uint16_t count, const char* const* words);
// Says that a resident copy was recognised whose block cannot be taken, and changes
// nothing.
void refuse_resident_copy();
// Restores the vectors the resident copy (whose block was copied out) replaced and
// frees its memory, unless another program has hooked one of them since: then it says
// which and changes nothing. retimed: the copy gives text mode 3 a declared monitor's
// timing, so the screen is set through it before the vectors go back.
void unload_resident_copy(bool retimed);
