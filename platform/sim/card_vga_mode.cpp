// After every standard mode set the card's BIOS hands the display back to the VGA
// core: extensions on, the CPU's banked view of video memory, 6-bit DAC, display
// start 0, video processor off. It also describes the VGA picture in the desktop
// registers, derived from the registers the mode set has just loaded: a text mode as
// character cells (the CRTC's columns by rows of 16 lines, two bytes a cell), a
// graphics mode as the CRTC's columns of 8 dots by its displayed lines, a 256-colour
// mode at half the columns and lines, with a byte per dot. With the extensions on, the
// card compares the horizontal blanking end in 7 bits and the sync end in 6, so the
// BIOS gives CRTC 0x1A the high end bits of the mode's own timing (every other
// extension bit of a VGA timing is 0).
#include "platform/sim/card_vga_mode.h"
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/card_bits.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/vga_interval.h"

namespace sim {
namespace {

constexpr uint8_t Shift256Bit = 6;      // graphics mode register: 256-colour shift
constexpr uint8_t GraphicsModeBit = 0;  // graphics miscellaneous register: not text
constexpr uint16_t TextCellLines = 16;
constexpr uint16_t TextCellBytes = 2;
constexpr uint16_t DotsPerColumn = 8;

uint16_t bit(uint8_t value, int n) { return uint16_t((value >> n) & 1); }

uint8_t horizontal_extension(const Pc& pc) {
    uint8_t sync_end = pc.crtc(CrtcHSyncEnd);
    int blank_end = interval_end(pc.crtc(CrtcHBlankStart),
                                 uint16_t((pc.crtc(CrtcHBlankEnd) & HBlankEndLowMask) |
                                          bit(sync_end, HSyncEndBlankBit5) << 5),
                                 HBlankEndMask);
    int sync = interval_end(pc.crtc(CrtcHSyncStart), sync_end & HSyncEndMask, HSyncEndMask);
    return uint8_t((blank_end >> 6 & 1) << HExtHBlankEndBit6 | (sync >> 5 & 1) << HExtHSyncEndBit5);
}

}  // namespace

void card_set_vga_mode(Pc& pc) {
    uint16_t columns = uint16_t(pc.crtc(CrtcHDispEnd) + 1);
    uint16_t lines = displayed_lines(pc.impl().vga);
    uint32_t width, height, stride;
    if (!bit(pc.graphics(GrMisc), GraphicsModeBit)) {
        width = columns;
        height = lines / TextCellLines;
        stride = columns * TextCellBytes;
    } else if (bit(pc.graphics(GrMode), Shift256Bit)) {
        width = columns / 2u * DotsPerColumn;
        height = lines / 2u;
        stride = width;
    } else {
        width = columns * DotsPerColumn;
        height = lines;
        stride = columns;
    }
    pc.set_crtc(CrtcHorizontalExtension, horizontal_extension(pc));
    pc.set_crtc(CrtcVerticalExtension, 0);
    pc.set_card_reg(VgaInit0, VgaInit0VgaModes);
    pc.set_card_reg(VgaInit1, 0);
    pc.set_card_reg(DacMode, 0);
    pc.set_card_reg(VidDesktopStartAddr, 0);
    pc.set_card_reg(VidScreenSize, width | height << ScreenHeightShift);
    pc.set_card_reg(VidDesktopOverlayStride, stride);
    pc.set_card_reg(VidProcCfg, 0);
}

}  // namespace sim
