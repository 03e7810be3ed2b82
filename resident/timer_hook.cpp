#include "resident/timer_hook.h"
#include "hw/platform.h"
#include "resident/program_state.h"
#include "resident/sync_guard.h"
#include "timing/retime.h"

void timer_tick() {
    call_previous_timer();
    ProgramState& state = program_state();
    ResidentBlock& block = state.Block;
    // The entry's look found a change in the registers the sync guard watches.
    if (state.SyncGuard.Ticks == 0) sync_guard_judge();
    if (block.ModeXCountdown == 0) return;
    const ResidentOptions& o = block.Options;
    // A reconfiguration may have changed the wait under a running countdown: a wait of
    // 0 defers nothing, and a count already at or past the wait is due now.
    if (o.ModeXWaitTime == 0) {
        block.ModeXCountdown = 0;
        return;
    }
    if (block.ModeXCountdown < o.ModeXWaitTime) {
        ++block.ModeXCountdown;
        return;
    }
    // The card's BIOS may be programming the CRTC inside an active video-service call
    // that enabled interrupts: re-time on a later tick instead of in between.
    if (video_service_active() != 0) return;
    block.ModeXCountdown = 0;
    retime_mode_x(block.Modes.Slot[LastModeXSlot], state.Mode13h, o.Picture);
    sync_guard_seen();
}
