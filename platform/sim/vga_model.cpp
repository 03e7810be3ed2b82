// The VGA's register files behind its ports: indexed pairs for the sequencer, the
// CRTC and the graphics controller, the attribute controller's single port with its
// flip-flop, and the miscellaneous output register with separate write and read ports
// (its write port reading as input status 0).
#include "platform/sim/vga_model.h"
#include "hw/vga_ports.h"
#include "platform/sim/vga_dac.h"

namespace sim {
namespace {

constexpr uint8_t SeqIndexMask = SeqRegisterCount - 1;
constexpr uint8_t GraphicsIndexMask = GraphicsRegisterCount - 1;
constexpr uint8_t AttrIndexMask = AttrRegisterCount - 1;
constexpr uint8_t CrtcLastProtected = CrtcOverflow;
// The line compare bit 8 in the overflow register is exempt from the protection.
constexpr uint8_t OverflowLineCompareBit = 0x10;
// A read at the miscellaneous output's write port is input status 0: no vertical
// retrace interrupt pending (the model raises none), the feature inputs and the
// monitor sense bit low.
constexpr uint16_t InputStatus0Port = MiscWritePort;
constexpr uint8_t InputStatus0 = 0x00;

}  // namespace

uint16_t vga_crtc_port(const VgaRegisters& vga) {
    return (vga.misc & MiscColour) ? CrtcColourPort : CrtcMonoPort;
}

uint16_t vga_input_status_port(const VgaRegisters& vga) {
    return (vga.misc & MiscColour) ? InputStatus1Port : InputStatus1MonoPort;
}

void vga_crtc_store(VgaRegisters& vga, uint8_t index, uint8_t value) {
    if ((vga.crtc[CrtcVSyncEnd] & CrtcProtect) && index <= CrtcLastProtected) {
        if (index == CrtcOverflow)
            vga.crtc[index] = uint8_t((vga.crtc[index] & ~OverflowLineCompareBit) |
                                      (value & OverflowLineCompareBit));
        return;
    }
    vga.crtc[index] = value;
}

void vga_input_status_read(VgaRegisters& vga) { vga.attr_expects_data = false; }

bool vga_port_write(VgaRegisters& vga, uint16_t port, uint8_t value) {
    uint16_t crtc = vga_crtc_port(vga);
    if (port == crtc) {
        vga.crtc_index = value;
        return true;
    }
    if (port == crtc + 1) {
        vga_crtc_store(vga, vga.crtc_index, value);
        return true;
    }
    switch (port) {
    case AttrIndexPort:
        if (vga.attr_expects_data)
            vga.attr[vga.attr_index & AttrIndexMask] = value;
        else
            vga.attr_index = value;
        vga.attr_expects_data = !vga.attr_expects_data;
        return true;
    case MiscWritePort: vga.misc = value; return true;
    case SeqIndexPort: vga.seq_index = value; return true;
    case SeqDataPort: vga.seq[vga.seq_index & SeqIndexMask] = value; return true;
    case GraphicsIndexPort: vga.graphics_index = value; return true;
    case GraphicsDataPort:
        vga.graphics[vga.graphics_index & GraphicsIndexMask] = value;
        return true;
    default: return vga_dac_write(vga, port, value);
    }
}

bool vga_port_read(const VgaRegisters& vga, uint16_t port, uint8_t& value) {
    uint16_t crtc = vga_crtc_port(vga);
    if (port == crtc) {
        value = vga.crtc_index;
        return true;
    }
    if (port == crtc + 1) {
        value = vga.crtc[vga.crtc_index];
        return true;
    }
    switch (port) {
    case AttrIndexPort: value = vga.attr_index; return true;
    case AttrReadPort: value = vga.attr[vga.attr_index & AttrIndexMask]; return true;
    case MiscReadPort: value = vga.misc; return true;
    case InputStatus0Port: value = InputStatus0; return true;
    case SeqIndexPort: value = vga.seq_index; return true;
    case SeqDataPort: value = vga.seq[vga.seq_index & SeqIndexMask]; return true;
    case GraphicsIndexPort: value = vga.graphics_index; return true;
    case GraphicsDataPort:
        value = vga.graphics[vga.graphics_index & GraphicsIndexMask];
        return true;
    default: return false;
    }
}

}  // namespace sim
