// The table of VBE modes the resident copy offers: the card's two original 1024x768
// entries, then a pair of added entries (8 and 16 bits per pixel) per 15 kHz timing.
// Every operation acts on the running copy's block, program_state().Block. The table
// also supplies find_timing, which the re-timing sequences declare
// (timing/timing_lookup.h).
#pragma once
#include "hw/register_frame.h"
#include "timing/timing_lookup.h"
#include "timing/timing_record.h"
#include <cstdint>

constexpr uint16_t FirstAddedMode = 0x120;  // added modes are 0x120 plus their slot
constexpr uint16_t OriginalEntries = 2;

// The table of the built-in timings, the VGA modes' records made from it.
void mode_table_init();
// Each VGA mode record made again from the table's timing of its picture (after a
// monitor's timings replaced the table's).
void mode_table_make_vga_records();
// A VGA mode record (timing/vga_pictures.h) set to the entry's timing, that mode family
// alone; and the record as it is.
void mode_table_set_vga_record(uint8_t record, const ModeEntry& entry);
const ModeEntry& vga_record(uint8_t record);
// Adds or replaces the pair for the entry's Width x Height; 1 done, 0 no room for a new
// size (a replacement needs none).
uint16_t mode_table_add(const ModeEntry& entry);
// Takes the pair for width x height out of the table; the pairs after it move down a
// pair, and their mode numbers with them. Only the installer removes modes.
void mode_table_remove(int16_t width, int16_t height);
// An added mode whose timing the monitor in force or the true interlace cannot take is
// withheld: it keeps its slot and number, without a real mode, and nothing offers it.
// 1 withholds the slot's mode, 0 offers it. Only the installer withholds modes.
void mode_table_withhold(uint16_t slot, uint16_t withheld);
inline bool mode_withheld(const ModeEntry& slot) { return slot.RealMode == NoMode; }
// The first slot that the mode list and the mode lookup offer.
uint16_t mode_list_base();
// The table's mode for a mode number a program asks for: the number itself when the
// table offers it, else the added mode standing for a VBE 1.2 standard number while
// that option is on (resident/standard_vbe_modes.h), else NoMode.
uint16_t offered_mode(uint16_t mode);
// Fetches the card's information of the mode's real mode into ModeInfoBuffer through
// the caller's frame, patched for an added mode; returns the real mode, or NoMode (also
// for NoMode itself).
uint16_t lookup_mode(uint16_t mode, RegisterFrame& frame);
uint16_t choose_real_mode(int16_t width, int16_t height, uint16_t bpp);
uint16_t normalize_bpp(uint16_t bpp);
// The bytes of a line of an added or original mode as the mode information gives them
// and 4F02h programs them: whole 8-pixel characters, the card's unit of line length,
// so a width that is not a multiple of 8 gets the next whole character.
uint16_t scan_line_bytes(uint16_t width, uint16_t bpp);
// A ModeEntry keeps the fields of a TimingRecord in another order: the picture size
// comes before the CRTC values.
void timing_to_mode_entry(ModeEntry& entry, const TimingRecord& timing);
void mode_entry_to_timing(TimingRecord& timing, const ModeEntry& entry);
