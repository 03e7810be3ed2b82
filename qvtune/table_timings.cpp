/*
 * Reads and changes timings in the copied-out block, choosing by mode number between a VGA mode's
 * record and a table slot.
 */
#include "qvtune/table_timings.h"
#include "qvtune/pattern_screen.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"

namespace {

// The VGA modes the pattern is drawn in, each re-timed with its record.
constexpr uint16_t PatternVgaModes[] = {TextMode, PlanarMode, PackedVgaMode};

}  // namespace

void put_timing(const ModeEntry& entry) {
    if (vga_record_entry(entry))
        mode_table_set_vga_record(vga_record_of(entry.ModeNumber), entry);
    else
        mode_table_add(entry);
}

bool same_timing(const ModeEntry& a, const ModeEntry& b) {
    // The number decides once either entry is a VGA record, so a record never matches a VBE mode
    // of equal size. The two modes of a pair differ in number, so they are matched by size.
    if (vga_record_entry(a) || vga_record_entry(b)) return a.ModeNumber == b.ModeNumber;
    return a.Width == b.Width && a.Height == b.Height;
}

bool pattern_vga_mode(uint16_t mode) {
    for (uint16_t m : PatternVgaModes)
        if (m == mode) return true;
    return false;
}

const ModeEntry* timing_of(uint16_t mode) {
    if (pattern_vga_mode(mode)) return &vga_record(vga_record_of(mode));
    const ModeTable& table = program_state().Block.Modes;
    for (uint16_t slot = 0; slot < ModeSlots; ++slot) {
        const ModeEntry& entry = table.Slot[slot];
        // The entry is returned in place, so later changes to that slot show through the pointer.
        if (entry.ModeNumber != NoMode && entry.ModeNumber >= FirstAddedMode &&
            entry.ModeNumber == mode)
            return &entry;
    }
    return nullptr;
}
