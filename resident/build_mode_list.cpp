#include "resident/mode_table.h"
#include "resident/program_state.h"

uint16_t mode_list_base()
{
    const ResidentBlock& block = program_state().Block;
    return block.Options.OriginalVesa1024x768 != 0 ? 0 : block.OriginalModeCount;
}

void build_mode_list()
{
    ProgramState& state = program_state();
    const ModeEntry* slots = state.Block.Modes.Slot;
    uint16_t count = 0;
    for (uint16_t i = mode_list_base(); i < ModeSlots && slots[i].ModeNumber != NoMode; ++i)
        state.ModeNumberList[count++] = slots[i].ModeNumber;
    state.ModeNumberList[count] = NoMode;
}
