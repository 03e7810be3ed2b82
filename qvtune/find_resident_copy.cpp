#include "qvtune/find_resident_copy.h"
#include "hw/platform.h"
#include "installer/multiplex.h"
#include "installer/residency.h"
#include "resident/resident_locator.h"
#include <cstddef>

namespace {

// The address of the copy's state, when a locator of this build's block layout lies
// right before the copy's INT 10h entry.
uint16_t locate_block(FarAddress entry, FarAddress& resident_state) {
    if (entry.Offset < sizeof(ResidentLocator)) return 0;
    uint16_t at = uint16_t(entry.Offset - sizeof(ResidentLocator));
    auto field = [&](uint16_t offset) { return FarAddress{uint16_t(at + offset), entry.Segment}; };
    for (uint16_t i = 0; i < sizeof LocatorMagic; ++i)
        if (far_read8(field(uint16_t(offsetof(ResidentLocator, Magic) + i))) !=
            uint8_t(LocatorMagic[i]))
            return 0;
    // A copy of another build may lay its block out otherwise: it is left alone.
    if (far_read16(field(offsetof(ResidentLocator, BlockSize))) != sizeof(ResidentBlock)) return 0;
    resident_state =
        FarAddress{far_read16(field(offsetof(ResidentLocator, BlockOffset))), entry.Segment};
    return 1;
}

// The copy that answers on the multiplex interrupt names its INT 10h entry in its hook
// list, wherever it is in the INT 10h chain; a copy that does not answer is found while
// the INT 10h vector leads to it.
uint16_t find_resident_copy(FarAddress& resident_state) {
    MultiplexScan scan = multiplex_scan();
    FarAddress entry;
    if (scan.CopySegment != 0 && multiplex_hooked_entry(scan.CopyNumber, VideoVector, entry) != 0)
        return locate_block(entry, resident_state);
    return locate_block(get_vector(VideoVector), resident_state);
}

}  // namespace

uint16_t copy_out_resident_block(FarAddress& resident_state) {
    return find_resident_copy(resident_state) != 0 && copy_block_out(resident_state) != 0 ? 1 : 0;
}
