// The 1 MB real-mode memory and the interrupt vector table at its bottom. Linear
// addresses wrap at 1 MB, as on a PC with the A20 gate off. Byte accesses inside the
// VGA window reach the card's video memory as the window shows it (where its memory
// map decodes nothing, a read floats high); physical accesses beyond 1 MB reach the
// linear frame buffer, and nothing else answers there.
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"

namespace sim {
namespace {

constexpr uint32_t VectorBytes = 4;

bool in_frame_buffer(const Pc::Impl& pc, uint32_t address, uint32_t& offset) {
    if (address < LinearFrameBufferBase || address - LinearFrameBufferBase >= pc.video_memory.size)
        return false;
    offset = address - LinearFrameBufferBase;
    return true;
}

}  // namespace

uint8_t* Pc::memory() { return impl_->memory.data(); }

uint8_t Pc::read8(uint32_t linear) const {
    linear &= MemoryMask;
    if (impl_->video_memory.size == 0 || !in_vga_window(linear)) return impl_->memory[linear];
    uint8_t value;
    return video_window_read(impl_->vga, impl_->card, impl_->video_memory, linear, value)
               ? value
               : FloatingBus;
}

uint16_t Pc::read16(uint32_t linear) const {
    return uint16_t(read8(linear) | read8(linear + 1) << 8);
}

uint32_t Pc::read32(uint32_t linear) const {
    return uint32_t(read16(linear)) | uint32_t(read16(linear + 2)) << 16;
}

void Pc::write8(uint32_t linear, uint8_t value) {
    linear &= MemoryMask;
    if (impl_->video_memory.size == 0 || !in_vga_window(linear))
        impl_->memory[linear] = value;
    else
        video_window_write(impl_->vga, impl_->card, impl_->video_memory, linear, value);
}

void Pc::write16(uint32_t linear, uint16_t value) {
    write8(linear, uint8_t(value));
    write8(linear + 1, uint8_t(value >> 8));
}

void Pc::write32(uint32_t linear, uint32_t value) {
    write16(linear, uint16_t(value));
    write16(linear + 2, uint16_t(value >> 16));
}

uint8_t Pc::physical_read8(uint32_t address) const {
    uint32_t offset;
    if (address < MemoryBytes) return read8(address);
    return in_frame_buffer(*impl_, address, offset) ? impl_->video_memory.bytes.get()[offset]
                                                    : FloatingBus;
}

void Pc::physical_write8(uint32_t address, uint8_t value) {
    uint32_t offset;
    if (address < MemoryBytes)
        write8(address, value);
    else if (in_frame_buffer(*impl_, address, offset))
        impl_->video_memory.bytes.get()[offset] = value;
}

uint32_t Pc::video_memory_size() const { return impl_->video_memory.size; }

uint8_t* Pc::video_memory() { return impl_->video_memory.bytes.get(); }

const uint8_t* Pc::video_memory() const { return impl_->video_memory.bytes.get(); }

uint32_t Pc::desktop_line(uint32_t line) const { return desktop_line_offset(impl_->card, line); }

FarAddress Pc::vector(uint8_t number) const {
    uint32_t at = number * VectorBytes;
    return FarAddress{read16(at), read16(at + 2)};
}

void Pc::set_vector(uint8_t number, FarAddress address) {
    uint32_t at = number * VectorBytes;
    write16(at, address.Offset);
    write16(at + 2, address.Segment);
}

}  // namespace sim
