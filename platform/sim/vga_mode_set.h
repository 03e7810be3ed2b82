// The card BIOS's standard VGA mode set.
#pragma once
#include <cstdint>

namespace sim {

class Pc;

// False when the VGA has no such mode; the registers are then left alone.
// clear_memory: as without AL bit 7 of the mode set (BX bit 15 of 4F02h).
bool bios_set_vga_mode(Pc& pc, uint8_t mode, bool clear_memory);

}  // namespace sim
