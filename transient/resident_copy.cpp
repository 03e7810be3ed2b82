// Finding the resident copy and exchanging its block with the running program.
#include "transient/resident_copy.h"
#include "hw/far_record.h"
#include "hw/platform.h"
#include "resident/program_state.h"
#include "resident/resident_locator.h"
#include <cstddef>

namespace {

void copy_back(FarAddress resident_state, uint16_t from, uint16_t to) {
    FarAddress own = far_address_of(&program_state().Block);
    copy_far(far_advance(resident_state, from), far_advance(own, from), uint16_t(to - from));
}

}  // namespace

uint16_t locate_resident_block(FarAddress entry, FarAddress& resident_state) {
    if (entry.Offset < sizeof(ResidentLocator)) return 0;
    FarAddress locator{uint16_t(entry.Offset - sizeof(ResidentLocator)), entry.Segment};
    FarAddress magic = FAR_FIELD(locator, ResidentLocator, Magic).At;
    for (uint16_t i = 0; i < sizeof LocatorMagic; ++i)
        if (far_read8(far_advance(magic, i)) != uint8_t(LocatorMagic[i])) return 0;
    // A copy of another build may lay its block out otherwise: it is left alone.
    if (far_get(FAR_FIELD(locator, ResidentLocator, BlockSize)) != sizeof(ResidentBlock)) return 0;
    resident_state =
        FarAddress{far_get(FAR_FIELD(locator, ResidentLocator, BlockOffset)), entry.Segment};
    return 1;
}

// The copy that answers on the multiplex interrupt names its INT 10h entry in its hook
// list, wherever it is in the INT 10h chain; a copy that does not answer is found while
// the INT 10h vector leads to it.
uint16_t find_resident_copy(const MultiplexScan& scan, FarAddress& resident_state) {
    FarAddress entry;
    if (scan.CopySegment != 0 && multiplex_hooked_entry(scan.CopyNumber, VideoVector, entry) != 0)
        return locate_resident_block(entry, resident_state);
    return locate_resident_block(get_vector(VideoVector), resident_state);
}

uint16_t copy_block_out(FarAddress resident_state) {
    ProgramState& state = program_state();
    // The timer hook may be capturing a Mode X timing: take the block in one piece.
    interrupts_off();
    copy_far(far_address_of(&state.Block), resident_state, sizeof(ResidentBlock));
    interrupts_on();
    return state.Block.Signature == ValidSignature ? 1 : 0;
}

void write_block_back(FarAddress resident_state) {
    // The timer hook may have started, finished or re-armed a Mode X re-timing,
    // captured a new last Mode X timing and held or let run the syncs since the block
    // was copied out; those are the resident copy's own and are left as it has them. Everything else is written
    // with interrupts off, so no tick sees a half-written block.
    constexpr uint16_t LastModeXStart =
        uint16_t(offsetof(ResidentBlock, Modes) + LastModeXSlot * sizeof(ModeEntry));
    constexpr uint16_t LastModeXEnd = uint16_t(LastModeXStart + sizeof(ModeEntry));
    constexpr uint16_t CountdownStart = uint16_t(offsetof(ResidentBlock, ModeXCountdown));
    constexpr uint16_t CountdownEnd = uint16_t(offsetof(ResidentBlock, Options));
    static_assert(offsetof(ResidentBlock, SyncsHeld) == CountdownStart + 1 &&
                      CountdownEnd == CountdownStart + 2,
                  "the countdown and the held syncs lie together");
    static_assert(LastModeXEnd == offsetof(ResidentBlock, OriginalModeCount),
                  "the last Mode X slot ends the mode table");
    interrupts_off();
    copy_back(resident_state, 0, LastModeXStart);
    copy_back(resident_state, LastModeXEnd, CountdownStart);
    copy_back(resident_state, CountdownEnd, uint16_t(sizeof(ResidentBlock)));
    // With the service off no mode set reaches the hooks: a pending countdown would
    // re-time whatever mode comes next (this run's own text mode first) as Mode X, no
    // mode of the system's own 4F02h can be known to stay in effect, and the card's
    // BIOS lets the syncs run at the next mode set.
    if (program_state().Block.Options.Enabled == 0) {
        far_set(FAR_FIELD(resident_state, ProgramState, Block.ModeXCountdown), 0);
        far_set(FAR_FIELD(resident_state, ProgramState, Block.SyncsHeld), SYNCS_RUN);
        far_set(FAR_FIELD(resident_state, ProgramState, VbeModeInEffect), NoVbeModeInEffect);
    }
    interrupts_on();
}

uint16_t copy_out_resident_block(FarAddress& resident_state) {
    return find_resident_copy(multiplex_scan(), resident_state) != 0 &&
                   copy_block_out(resident_state) != 0
               ? 1
               : 0;
}
