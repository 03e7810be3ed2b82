// The card's VGA-compatible register files and how the VGA's I/O ports reach them.
#pragma once
#include "hw/vga_ports.h"
#include <cstdint>

namespace sim {

constexpr uint8_t SeqRegisterCount = 8;      // the sequencer decodes three index bits
constexpr uint16_t CrtcRegisterCount = 256;  // the card decodes the whole index byte
constexpr uint8_t GraphicsRegisterCount = 16;
constexpr uint8_t AttrRegisterCount = 32;  // the attribute index has five bits
constexpr uint16_t DacColours = 256;
constexpr uint8_t DacComponents = 3;  // red, green, blue, 6 bits each
// The bits the model itself acts on, as masks.
constexpr uint8_t MiscColour = uint8_t(1 << MiscColourBit);
constexpr uint8_t CrtcProtect = uint8_t(1 << CrtcProtectBit);

struct VgaRegisters {
    uint8_t misc = 0;
    uint8_t seq_index = 0;
    uint8_t seq[SeqRegisterCount] = {};
    uint8_t crtc_index = 0;
    uint8_t crtc[CrtcRegisterCount] = {};
    uint8_t graphics_index = 0;
    uint8_t graphics[GraphicsRegisterCount] = {};
    uint8_t attr_index = 0;  // as written, palette address source included
    uint8_t attr[AttrRegisterCount] = {};
    bool attr_expects_data = false;  // the index/data flip-flop of port 0x3C0
    uint8_t dac[DacColours][DacComponents] = {};
    uint8_t dac_index = 0;      // as 0x3C8 (write) or 0x3C7 (read) set it, then counted on
    uint8_t dac_component = 0;  // which of red, green, blue the data port takes next
    bool dac_reading = false;
};

// The lines the CRTC displays: its display end, with bits 8 and 9 from the overflow
// register, and one.
inline uint16_t displayed_lines(const VgaRegisters& vga) {
    uint8_t overflow = vga.crtc[CrtcOverflow];
    return uint16_t((vga.crtc[CrtcVDispEnd] | (overflow >> OverflowVDispEndBit8 & 1) << 8 |
                     (overflow >> OverflowVDispEndBit9 & 1) << 9) +
                    1);
}

// The CRTC's index port for the current addressing (misc output bit 0).
uint16_t vga_crtc_port(const VgaRegisters& vga);
// A CRTC data write as the hardware takes it, honouring the write protection.
void vga_crtc_store(VgaRegisters& vga, uint8_t index, uint8_t value);
// Port 0x3DA (colour) or 0x3BA (mono), whichever the addressing decodes, or 0.
uint16_t vga_input_status_port(const VgaRegisters& vga);

// Byte accesses to the VGA's ports; false when the port is not one of the VGA's (or
// not decoded in the current addressing). Input status 1 is answered by the caller,
// which knows the beam, after vga_input_status_read has reset the flip-flop.
bool vga_port_write(VgaRegisters& vga, uint16_t port, uint8_t value);
bool vga_port_read(const VgaRegisters& vga, uint16_t port, uint8_t& value);
void vga_input_status_read(VgaRegisters& vga);

}  // namespace sim
