#include "qvtune/find_resident_copy.h"
#include "hw/platform.h"
#include "installer/residency.h"
#include "resident/resident_locator.h"
#include <cstddef>

namespace {

// The address of the copy's state, when the vector leads to a locator of this build.
uint16_t find_resident_copy(FarAddress& resident_state) {
    FarAddress entry = get_vector(VideoVector);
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

}  // namespace

uint16_t copy_out_resident_block(FarAddress& resident_state) {
    return find_resident_copy(resident_state) != 0 && copy_block_out(resident_state) != 0 ? 1 : 0;
}
