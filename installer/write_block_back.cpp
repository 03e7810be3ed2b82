#include <cstddef>
#include "hw/platform.h"
#include "installer/installer_steps.h"
#include "resident/program_state.h"

namespace {

void copy_back(FarAddress resident_state, uint16_t from, uint16_t to) {
    FarAddress own = far_address_of(&program_state().Block);
    copy_far(resident_field(resident_state, from), resident_field(own, from), uint16_t(to - from));
}

}  // namespace

void write_block_back(FarAddress resident_state) {
    // The timer hook may have started, finished or re-armed a Mode X re-timing and
    // captured a new last Mode X timing since the block was copied out; those two are
    // the resident copy's own and are left as it has them. Everything else is written
    // with interrupts off, so no tick sees a half-written block.
    constexpr uint16_t LastModeXStart =
        uint16_t(offsetof(ResidentBlock, Modes) + LastModeXSlot * sizeof(ModeEntry));
    constexpr uint16_t LastModeXEnd = uint16_t(LastModeXStart + sizeof(ModeEntry));
    constexpr uint16_t CountdownStart = uint16_t(offsetof(ResidentBlock, ModeXCountdown));
    constexpr uint16_t CountdownEnd = uint16_t(CountdownStart + sizeof(uint8_t));
    static_assert(LastModeXEnd == offsetof(ResidentBlock, OriginalModeCount),
                  "the last Mode X slot ends the mode table");
    interrupts_off();
    copy_back(resident_state, 0, LastModeXStart);
    copy_back(resident_state, LastModeXEnd, CountdownStart);
    copy_back(resident_state, CountdownEnd, uint16_t(sizeof(ResidentBlock)));
    interrupts_on();
}
