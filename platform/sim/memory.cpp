// The 1 MB real-mode memory and the interrupt vector table at its bottom. Linear
// addresses wrap at 1 MB, as on a PC with the A20 gate off.
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"

namespace sim {
namespace {
constexpr uint32_t VectorBytes = 4;
}

uint8_t* Pc::memory() { return impl_->memory.data(); }

uint8_t Pc::read8(uint32_t linear) const { return impl_->memory[linear & MemoryMask]; }

uint16_t Pc::read16(uint32_t linear) const
{
    return uint16_t(read8(linear) | read8(linear + 1) << 8);
}

uint32_t Pc::read32(uint32_t linear) const
{
    return uint32_t(read16(linear)) | uint32_t(read16(linear + 2)) << 16;
}

void Pc::write8(uint32_t linear, uint8_t value) { impl_->memory[linear & MemoryMask] = value; }

void Pc::write16(uint32_t linear, uint16_t value)
{
    write8(linear, uint8_t(value));
    write8(linear + 1, uint8_t(value >> 8));
}

void Pc::write32(uint32_t linear, uint32_t value)
{
    write16(linear, uint16_t(value));
    write16(linear + 2, uint16_t(value >> 16));
}

FarAddress Pc::vector(uint8_t number) const
{
    uint32_t at = number * VectorBytes;
    return FarAddress{read16(at), read16(at + 2)};
}

void Pc::set_vector(uint8_t number, FarAddress address)
{
    uint32_t at = number * VectorBytes;
    write16(at, address.Offset);
    write16(at + 2, address.Segment);
}

}  // namespace sim
