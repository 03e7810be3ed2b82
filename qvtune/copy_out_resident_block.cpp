#include "qvtune/copy_out_resident_block.h"
#include "hw/far_record.h"
#include "hw/platform.h"
#include "installer/multiplex.h"
#include "installer/residency.h"
#include "resident/resident_locator.h"

namespace {

// The address of the copy's state, when a locator of this build's block layout lies
// right before the copy's INT 10h entry.
uint16_t locate_block(FarAddress entry, FarAddress& resident_state) {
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
