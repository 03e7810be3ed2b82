// The card's register window holds its registers as plain 32-bit storage: the
// registers the system uses have no read or write side effects that matter to it.
// A 32-bit access at an unaligned offset reaches the four byte lanes it covers.
#include "platform/sim/card_model.h"

namespace sim {
namespace {

constexpr uint16_t OffsetMask = CardWindowBytes - 1;

uint16_t lane_shift(uint16_t offset) { return uint16_t((offset & 3) * 8); }

}  // namespace

uint8_t card_read8(const CardRegisters& card, uint16_t offset) {
    offset &= OffsetMask;
    return uint8_t(card.reg[offset / 4] >> lane_shift(offset));
}

void card_write8(CardRegisters& card, uint16_t offset, uint8_t value) {
    offset &= OffsetMask;
    uint32_t& reg = card.reg[offset / 4];
    uint16_t shift = lane_shift(offset);
    reg = (reg & ~(uint32_t(0xFF) << shift)) | (uint32_t(value) << shift);
}

uint32_t card_read32(const CardRegisters& card, uint16_t offset) {
    if ((offset & 3) == 0) return card.reg[(offset & OffsetMask) / 4];
    uint32_t value = 0;
    for (uint16_t lane = 0; lane < 4; ++lane)
        value |= uint32_t(card_read8(card, uint16_t(offset + lane))) << (8 * lane);
    return value;
}

void card_write32(CardRegisters& card, uint16_t offset, uint32_t value) {
    if ((offset & 3) == 0) {
        card.reg[(offset & OffsetMask) / 4] = value;
        return;
    }
    for (uint16_t lane = 0; lane < 4; ++lane)
        card_write8(card, uint16_t(offset + lane), uint8_t(value >> (8 * lane)));
}

}  // namespace sim
