#include "resident/sync_guard.h"
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"
#include "resident/program_state.h"
#include "timing/capture.h"
#include "timing/crtc_counts.h"
#include <cstddef>

static_assert(SYNC_GUARD_MISC_READ_PORT == MiscReadPort &&
                  (CrtcMonoPort & 0xFF) == SYNC_GUARD_CRTC_MONO_LOW &&
                  (CrtcColourPort & 0xFF) == SYNC_GUARD_CRTC_COLOUR_LOW &&
                  (SeqIndexPort & 0xFF) == SYNC_GUARD_SEQ_INDEX_LOW &&
                  (CrtcMonoPort >> 8) == (MiscReadPort >> 8) &&
                  (CrtcColourPort >> 8) == (MiscReadPort >> 8) &&
                  (SeqIndexPort >> 8) == (MiscReadPort >> 8),
              "the look's ports");
static_assert(SYNC_GUARD_HTOTAL == CrtcHTotal && SYNC_GUARD_VTOTAL == CrtcVTotal &&
                  SYNC_GUARD_OVERFLOW == CrtcOverflow &&
                  SYNC_GUARD_CLOCKING_MODE == SeqClockingMode &&
                  SYNC_GUARD_CLOCKING_BITS == (1 << SeqEightDotBit | 1 << SeqHalfDotClockBit) &&
                  SYNC_GUARD_MODE_CONTROL == CrtcModeControl &&
                  SYNC_GUARD_SYNC_ENABLE == 1 << CrtcSyncEnableBit,
              "the look's registers");

static_assert(offsetof(ResidentOptions, VgaHookEnabled) == offsetof(ResidentOptions, Enabled) + 1,
              "the timer entry reads the service's and the VGA hook's flags as one word");

namespace {

// The look's record, in the order it reads.
constexpr uint8_t SeenMisc = 0, SeenHTotal = 1, SeenVTotal = 2, SeenOverflow = 3,
                  SeenClockingMode = 4;
// The card's video processor scanning fields: the CRTC counts the whole frame, two
// fields.
constexpr uint32_t FieldsScanned = 1u << VidProcEnableBit | 1u << VidProcInterlaceBit;

bool within(uint32_t value, uint32_t low, uint32_t span) { return value - low <= span; }

// A look of the system's own, after it has programmed the CRTC or judged: what it
// finds is seen, not a change for the timer hook.
void look_now() {
    sync_guard_look();
    program_state().SyncGuard.Ticks = SYNC_GUARD_PERIOD;
}

}  // namespace

// The look makes CRTC 17h what SyncsHeld asks for. With the guard off, the registers
// the BIOS or the system left are not looked at, unless syncs held before are to run.
void sync_guard_seen() {
    ResidentBlock& block = program_state().Block;
    uint8_t& held = block.SyncsHeld;
    if (held == SYNCS_HELD) held = SYNCS_TO_RUN;
    if ((block.Options.SyncGuard | held) != 0) look_now();
}

void sync_guard_judge() {
    ProgramState& state = program_state();
    const uint8_t* seen = state.SyncGuard.Seen;
    uint8_t clocking = seen[SeenClockingMode];
    uint8_t overflow = seen[SeenOverflow];
    uint32_t htotal = (seen[SeenHTotal] + HTotalAddedCharacters) * character_width_of(clocking);
    uint32_t vtotal = seen[SeenVTotal] + VTotalAddedLines +
                      ((overflow >> OverflowVTotalBit8 & 1) << 8) +
                      ((overflow >> OverflowVTotalBit9 & 1) << 9);
    uint32_t line = uint32_t(selected_dot_clock(seen[SeenMisc], clocking)) / htotal;
    uint32_t frame = line * HundredthsPerHertz / vtotal;
    if ((voodoo_read(VidProcCfg) & FieldsScanned) == FieldsScanned) frame *= 2;
    const GuardRates& rates = state.Block.Monitor.Guard;
    if (within(line, rates.LineLow, rates.LineSpan) &&
        within(frame, rates.FrameLow, rates.FrameSpan)) {
        sync_guard_seen();
        return;
    }
    state.Block.SyncsHeld = SYNCS_HELD;
    look_now();
}
