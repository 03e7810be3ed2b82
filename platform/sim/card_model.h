// The card's I/O register window: 32-bit registers at io_base + offset, also
// reachable a byte at a time as the PCI bus allows.
#pragma once
#include <cstdint>

namespace sim {

constexpr uint16_t CardWindowBytes = 0x100;

struct CardRegisters {
    uint32_t reg[CardWindowBytes / 4] = {};
};

uint32_t card_read32(const CardRegisters& card, uint16_t offset);
void card_write32(CardRegisters& card, uint16_t offset, uint32_t value);
uint8_t card_read8(const CardRegisters& card, uint16_t offset);
void card_write8(CardRegisters& card, uint16_t offset, uint8_t value);

}  // namespace sim
