#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/builtin_timings.h"

namespace {

void set_original_entry(ModeEntry& slot, uint16_t bpp)
{
    slot.ModeNumber = slot.RealMode = choose_real_mode(1024, 768, normalize_bpp(bpp));
    slot.Width = 1024;
    slot.Height = 768;
}

}  // namespace

void mode_table_init()
{
    ResidentBlock& block = program_state().Block;
    for (ModeEntry& slot : block.Modes.Slot) {
        slot.ModeNumber = NoMode;
        slot.RealMode = NoMode;
        slot.Width = 0;
        slot.Height = 0;
    }
    set_original_entry(block.Modes.Slot[0], 8);
    set_original_entry(block.Modes.Slot[1], 16);
    block.OriginalModeCount = OriginalEntries;

    for (const BuiltinTimingEntry* index = BuiltinTimingIndex;
         index->Width != 0 && index->Height != 0; ++index) {
        TimingRecord timing = *index->Timing;
        ModeEntry scratch{};
        timing_to_mode_entry(scratch, timing);
        mode_table_add(scratch);
    }
}
