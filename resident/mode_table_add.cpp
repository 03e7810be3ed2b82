#include "resident/mode_table.h"
#include "resident/program_state.h"

namespace {

void fill_added_entry(ModeEntry& slot, const ModeEntry& entry, uint16_t index, uint16_t bpp,
                      uint16_t bytes_per_pixel)
{
    slot = entry;
    slot.ModeNumber = uint16_t(FirstAddedMode + index);
    slot.BitsPerPixel = uint8_t(normalize_bpp(bpp));
    slot.BytesPerScanLine = uint16_t(bytes_per_pixel * entry.Width);
    slot.RealMode = choose_real_mode(entry.Width, entry.Height, bpp);
}

}  // namespace

uint16_t mode_table_add(const ModeEntry& entry)
{
    ModeEntry* slots = program_state().Block.Modes.Slot;
    uint16_t slot8 = NoMode;
    uint16_t slot16 = NoMode;
    uint16_t i = 0;
    for (; i < ModeSlots; ++i) {
        const ModeEntry& slot = slots[i];
        if (slot.ModeNumber == NoMode) {
            if (slot8 == NoMode)
                slot8 = i++;
            if (slot16 == NoMode)
                slot16 = i;
            break;
        }
        if (slot.ModeNumber >= FirstAddedMode && slot.Width == entry.Width &&
            slot.Height == entry.Height) {
            if (slot.BitsPerPixel == 8 && slot8 == NoMode)
                slot8 = i;
            if ((slot.BitsPerPixel == 15 || slot.BitsPerPixel == 16) && slot16 == NoMode)
                slot16 = i;
        }
    }
    // A new pair must not reach the last Mode X record.
    if (i >= ModeSlots)
        return 0;
    if (slot8 != NoMode)
        fill_added_entry(slots[slot8], entry, slot8, 8, 1);
    fill_added_entry(slots[slot16], entry, slot16, 16, 2);
    return 1;
}
