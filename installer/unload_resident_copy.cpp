#include <cstddef>
#include "hw/platform.h"
#include "installer/installer_steps.h"
#include "installer/residency.h"
#include "resident/program_state.h"

namespace {

bool same_address(FarAddress a, FarAddress b) { return a.Offset == b.Offset && a.Segment == b.Segment; }

// The resident copy can only be taken out of both chains when it is still first in
// both: restoring a vector that another program has taken over since would unhook that
// program and leave it calling into freed memory.
bool on_top_of_both_chains(uint16_t resident_psp) {
    // The resident copy's code lies as far from its PSP as ours does from our PSP.
    FarAddress video_entry = video_entry_address();
    FarAddress timer_entry = timer_entry_address();
    uint16_t resident_code = uint16_t(resident_psp + (video_entry.Segment - program_psp()));
    video_entry.Segment = resident_code;
    timer_entry.Segment = resident_code;
    return same_address(get_vector(VideoVector), video_entry) &&
           same_address(get_vector(TimerVector), timer_entry);
}

}  // namespace

void unload_resident_copy(FarAddress resident_state) {
    ProgramState& state = program_state();
    copy_far(far_address_of(&state.PreviousVideoHandler),
             resident_field(resident_state, offsetof(ProgramState, PreviousVideoHandler)),
             sizeof(FarAddress));
    copy_far(far_address_of(&state.PreviousTimerHandler),
             resident_field(resident_state, offsetof(ProgramState, PreviousTimerHandler)),
             sizeof(FarAddress));
    interrupts_off();
    if (!on_top_of_both_chains(state.Block.ResidentPsp)) {
        interrupts_on();
        console_print("Unable to unload: another program has hooked the interrupt vectors.\n");
        return;
    }
    if (!far_is_null(state.PreviousVideoHandler)) set_vector(VideoVector, state.PreviousVideoHandler);
    if (!far_is_null(state.PreviousTimerHandler)) set_vector(TimerVector, state.PreviousTimerHandler);
    interrupts_on();
    video_set_mode(TextMode80x25);
    console_print("Restored old Int 0x10 at (%p)\n", state.PreviousVideoHandler);
    console_print("Restored old Int  0x8 at (%p)\n", state.PreviousTimerHandler);
    free_resident_memory(state.Block.ResidentPsp);
}
