#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/builtin_timings.h"

uint16_t find_timing(TimingRecord& timing, int16_t width, int16_t height)
{
    const ModeEntry* slots = program_state().Block.Modes.Slot;
    for (uint16_t i = 0; i < ModeSlots; ++i) {
        const ModeEntry& slot = slots[i];
        if (slot.Width == 0 || slot.Height == 0)
            break;
        if (slot.ModeNumber < FirstAddedMode)
            continue;
        if (slot.Width == width && slot.Height == height) {
            mode_entry_to_timing(timing, slot);
            return 1;
        }
    }
    timing = DefaultTiming;
    return 0;
}
