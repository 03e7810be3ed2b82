// The DAC's ports 0x3C7 to 0x3C9 on the VGA register model.
#pragma once
#include "platform/sim/vga_model.h"
#include <cstdint>

namespace sim {

// False when the port is not one of the DAC's. Reading the data port moves the DAC
// on, so its reads go here rather than to vga_port_read.
bool vga_dac_write(VgaRegisters& vga, uint16_t port, uint8_t value);
bool vga_dac_read(VgaRegisters& vga, uint16_t port, uint8_t& value);

}  // namespace sim
