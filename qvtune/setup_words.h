// The QUORVEL words that give a freshly installed copy the running copy's state (a
// resident copy's block, copied out): every option that differs from a fresh copy's,
// the placement, and the -# record of every timing a fresh copy would not make. They
// come a unit at a time: one option word, or a -# record with its 20 numbers, which a
// command line must carry whole.
#pragma once
#include "qvtune/scratch.h"
#include "resident/resident_block.h"
#include "timing/placement.h"
#include "timing/timing_record.h"
#include <cstdint>

using TakeUnit = void (*)(const char* unit);

// "-# " and the record's 20 numbers in the user timing's order, into text ("-#MM" for
// the record of VGA mode MM, NoVgaMode for a pair of VBE modes); its length.
uint16_t timing_record_text(char* text, uint16_t size, const TimingRecord& timing,
                            uint16_t vga_mode);

// The byte options of a fresh copy, as QUORVEL's option table gives them (-p's as this
// build has it: off); the placement and the rest are left.
void fresh_options(ResidentOptions& options);
// -r first (it makes the table's built-in sizes again), then the toggles and values.
void option_units(TakeUnit take);
// -x -y and the delays that differ from 0, the delays written with "/" so that /12
// cannot be read as minus twelve.
void placement_units(const Placement& placement, TakeUnit take);
// Each timing of the table, in the table's order, that a fresh copy given option_units
// holds otherwise or not at all.
void changed_timing_units(TakeUnit take);
// Each VGA mode's record that differs from the one a fresh copy given option_units
// makes from its table, as "-#MM".
void changed_vga_record_units(TakeUnit take);
// All four, in that order: the set-up from scratch.
void setup_units(TakeUnit take);
