#include "hw/platform.h"
#include "installer/command_line.h"
#include "installer/installer_steps.h"
#include "installer/reports.h"
#include "installer/residency.h"
#include "resident/resident_block.h"
#include "resident/program_state.h"

void install(uint16_t count, const char* const* words) {
    ProgramState& state = program_state();
    resident_block_defaults(state.Block, program_psp());
    if (parse_command_line(count, words) == 0) return;
    // Neither interrupt may reach a half-installed system: the chaining target and the
    // previous timer handler are in place before the vectors point at the entries.
    interrupts_off();
    set_video_chain_target(state.PreviousVideoHandler);
    set_vector(VideoVector, video_entry_address());
    state.PreviousTimerHandler = get_vector(TimerVector);
    set_vector(TimerVector, timer_entry_address());
    interrupts_on();
    print_status();
    stay_resident();
}
