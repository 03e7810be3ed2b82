// The deepest use of each private stack of the resident copy: the stacks are painted
// at load, so the lowest byte that no longer holds the paint marks the high water.
#include "hw/platform.h"
#include "platform/dos/entry_layout.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
uint16_t bytes_used(uint16_t segment, uint16_t bottom, uint16_t size) {
    uint16_t i = 0;
    while (i < size && far_read8(FarAddress{uint16_t(bottom + i), segment}) == STACK_PAINT) ++i;
    return uint16_t(size - i);
}
}  // namespace

void command_stacks(const char* const*) {
    uint16_t segment = resident_segment();
    uint16_t area = resident_layout().PrivateStackArea;
    console_print("timer stack: %d of %d bytes used\n", bytes_used(segment, area, TIMER_STACK_SIZE),
                  TIMER_STACK_SIZE);
    uint16_t top = uint16_t(area + PRIVATE_STACK_AREA_SIZE);
    for (uint16_t level = 1; level <= VIDEO_SLOTS; ++level) {
        uint16_t bottom = uint16_t(top - level * VIDEO_SLOT_SIZE);
        console_print("video slot %d: %d of %d bytes used\n", level,
                      bytes_used(segment, bottom, VIDEO_SLOT_SIZE), VIDEO_SLOT_SIZE);
    }
}
