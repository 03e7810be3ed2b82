// Far memory: the caller buffers, the DBCS table, the memory control blocks and other
// loaded copies, reached through the FS and GS helpers only.
#include "hw/platform.h"
#include "platform/dos/segment_access.h"

namespace {
constexpr uint16_t McbSignature = 0;
constexpr uint16_t McbOwner = 1;
constexpr uint16_t McbSize = 3;
}  // namespace

FarAddress far_address_of(const void* own_data) {
    return FarAddress{uint16_t(uintptr_t(own_data)), program_segment()};
}

uint8_t far_read8(FarAddress address) {
    set_fs(address.Segment);
    return fs_read8(address.Offset);
}

uint16_t far_read16(FarAddress address) {
    set_fs(address.Segment);
    return fs_read16(address.Offset);
}

void far_write16(FarAddress address, uint16_t value) {
    set_gs(address.Segment);
    gs_write16(address.Offset, value);
}

void copy_far(FarAddress destination, FarAddress source, uint16_t count) {
    set_fs(source.Segment);
    set_gs(destination.Segment);
    for (uint16_t i = 0; i < count; ++i)
        gs_write8(uint16_t(destination.Offset + i), fs_read8(uint16_t(source.Offset + i)));
}

void copy_to_far(FarAddress destination, const void* source, uint16_t count) {
    copy_far(destination, far_address_of(source), count);
}

MemoryControlBlock memory_arena_walk(uint16_t paragraph) {
    set_fs(paragraph);
    return MemoryControlBlock{fs_read8(McbSignature), fs_read16(McbOwner), fs_read16(McbSize)};
}
