// The deepest use of each private stack of the resident copy, and of the stack of the
// run that installed it: the stacks are painted at load, so the lowest byte that no
// longer holds the paint marks the high water.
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

// The installing run's own stack (BOTTOM and SIZE in hexadecimal, from the link map)
// lies beyond the resident part, in memory the copy gave back: read where that run left
// it, once nothing loaded since has covered it (a copy loaded high, this client low).
void command_installer_stack(const char* const* args) {
    uint16_t bottom = uint16_t(parse_hex(args[0]));
    uint16_t size = uint16_t(parse_hex(args[1]));
    console_print("installing run's stack: %d of %d bytes used\n",
                  bytes_used(resident_segment(), bottom, size), size);
}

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
