#include "resident/sync_guard.h"
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "resident/program_state.h"
#include "timing/capture.h"

namespace {

// Each end of the monitor's range widened by half a percent of it, as the installer
// judges timings (RangeTolerance).
constexpr uint32_t ToleranceParts = 200;
constexpr uint32_t HundredthsPerHertz = 100;

bool within(uint32_t hundredths, uint32_t low, uint32_t high) {
    return hundredths >= low - low / ToleranceParts && hundredths <= high + high / ToleranceParts;
}

// CRTC 17h bit 7: with it clear the CRTC sends neither sync, and the tube's deflection
// rests instead of following a timing it cannot take.
void let_syncs_run(uint16_t run) { crtc_write_bit(CrtcModeControl, CrtcSyncEnableBit, run, 0); }

}  // namespace

void sync_guard_mode_set() {
    SyncGuardState& guard = program_state().SyncGuard;
    sync_guard_look();
    guard.Ticks = SYNC_GUARD_PERIOD;
    if (guard.SyncsHeld != 0) let_syncs_run(1);
    guard.SyncsHeld = 0;
}

void sync_guard_judge() {
    ProgramState& state = program_state();
    const ResidentBlock& block = state.Block;
    // The program may be between an index write and its data: both indices go back.
    uint16_t crtc = crtc_base();
    uint8_t crtc_index = port_read8(crtc);
    uint8_t seq_index = port_read8(SeqIndexPort);
    ModeEntry sent{};
    capture_crtc_timing(sent);
    const MonitorInForce& monitor = block.Monitor;
    bool in_range =
        within(uint32_t(sent.HorzHZ) * HundredthsPerHertz, monitor.LineRateMin,
               monitor.LineRateMax) &&
        within(uint32_t(sent.VertHZ), monitor.FrameRateMin, monitor.FrameRateMax);
    // With the service off every INT 10h call is the card's BIOS's alone, a standard
    // monitor's affair.
    uint8_t hold = !in_range && block.Options.Enabled != 0 ? 1 : 0;
    let_syncs_run(hold == 0);
    state.SyncGuard.SyncsHeld = hold;
    port_write8(SeqIndexPort, seq_index);
    port_write8(crtc, crtc_index);
}
