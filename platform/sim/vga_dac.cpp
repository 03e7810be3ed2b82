// The VGA's DAC: 256 colours of three 6-bit components behind one address register.
// Port 0x3C8 sets it for writing and 0x3C7 for reading; the data port 0x3C9 then
// takes or gives red, green and blue in turn and moves on to the next colour after
// blue. Reading 0x3C7 tells which way the DAC was last set (3: reading, 0: writing).
#include "platform/sim/vga_dac.h"
#include "hw/vga_ports.h"

namespace sim {
namespace {

constexpr uint8_t ComponentMask = 0x3F;
constexpr uint8_t StateReading = 0x03;
constexpr uint8_t StateWriting = 0x00;

void set_index(VgaRegisters& vga, uint8_t index, bool reading) {
    vga.dac_index = index;
    vga.dac_component = 0;
    vga.dac_reading = reading;
}

void next_component(VgaRegisters& vga) {
    if (++vga.dac_component == DacComponents) {
        vga.dac_component = 0;
        ++vga.dac_index;
    }
}

}  // namespace

bool vga_dac_write(VgaRegisters& vga, uint16_t port, uint8_t value) {
    switch (port) {
    case DacReadIndexPort: set_index(vga, value, true); return true;
    case DacWriteIndexPort: set_index(vga, value, false); return true;
    case DacDataPort:
        vga.dac[vga.dac_index][vga.dac_component] = value & ComponentMask;
        next_component(vga);
        return true;
    default: return false;
    }
}

bool vga_dac_read(VgaRegisters& vga, uint16_t port, uint8_t& value) {
    switch (port) {
    case DacReadIndexPort: value = vga.dac_reading ? StateReading : StateWriting; return true;
    case DacWriteIndexPort: value = vga.dac_index; return true;
    case DacDataPort:
        value = vga.dac[vga.dac_index][vga.dac_component];
        next_component(vga);
        return true;
    default: return false;
    }
}

}  // namespace sim
