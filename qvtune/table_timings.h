// The timings of the resident copy's table as QVTUNE's pattern changes them: each is a
// VGA mode record, named after its mode, or a pair of VBE modes of its size, in the
// block copied out of the resident copy (resident/program_state.h).
#pragma once
#include "resident/resident_block.h"
#include "timing/vga_pictures.h"
#include <cstdint>

inline bool vga_record_entry(const ModeEntry& entry) { return entry.ModeNumber <= LastVgaMode; }
// Into the table: the record of its VGA mode, or the pair of its size.
void put_timing(const ModeEntry& entry);
// Whether two entries hold the same timing of the table: the same record, or the same
// pair.
bool same_timing(const ModeEntry& a, const ModeEntry& b);
// 03h, 12h or 13h: the VGA modes the pattern is drawn in, each re-timed with its record.
bool pattern_vga_mode(uint16_t mode);
// The table entry whose timing the resident copy gives the mode: its own, or for a VGA
// mode its record; null for a mode without one.
const ModeEntry* timing_of(uint16_t mode);
