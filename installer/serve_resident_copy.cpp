#include "hw/platform.h"
#include "installer/command_line.h"
#include "installer/installer_steps.h"
#include "installer/reports.h"
#include "resident/program_state.h"

void serve_resident_copy(uint16_t resident_segment, uint16_t count, const char* const* words) {
    ProgramState& state = program_state();
    FarAddress resident_state = resident_state_address(resident_segment);
    // The timer hook may be capturing a Mode X timing: take the block in one piece.
    interrupts_off();
    copy_far(far_address_of(&state.Block), resident_state, sizeof(ResidentBlock));
    interrupts_on();
    if (state.Block.Signature != ValidSignature) {
        console_print("Unable to unloaded.\n");
        return;
    }
    state.Block.Options.UnloadRequest = 0;
    if (parse_command_line(count, words) == 0) return;
    if (state.Block.Options.UnloadRequest != 0) {
        unload_resident_copy(resident_state);
        return;
    }
    write_block_back(resident_state);
    print_status();
}
