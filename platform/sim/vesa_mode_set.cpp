// The card's BIOS setting one of its VESA modes: the VGA part is set up for a packed
// graphics mode, the CRTC gets the mode's timing in 8-pixel character clocks with the
// high bits in the card's extension registers, the pixel clock comes from the VGA's
// 25.175 MHz oscillator or from the card's synthesiser, and the video processor
// shows the desktop at the mode's size, depth and stride. The BIOS keeps one CRTC
// table per resolution, so the line offset is the 8-bit mode's at every depth. It
// loads the 256-colour table into the DAC, clears video memory through the CPU's
// window, one 32 KB bank after the other, and leaves the last bank selected.
#include "platform/sim/vesa_mode_set.h"
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/bios_palettes.h"
#include "platform/sim/card_bits.h"
#include "platform/sim/card_clock.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/vga_model.h"
#include "platform/sim/video_memory.h"
#include <cstring>

namespace sim {
namespace {

constexpr uint8_t CharClock = 8;
constexpr uint8_t MiscBase = 0x23;  // colour addressing, RAM on, high page
constexpr uint8_t MiscClockVga25 = 0x00;
constexpr uint8_t MiscHSyncNegative = uint8_t(1 << MiscHSyncNegativeBit);
constexpr uint8_t MiscVSyncNegative = uint8_t(1 << MiscVSyncNegativeBit);
constexpr uint8_t SeqValues[] = {0x03, 0x01, 0x0F, 0x00, 0x0E};  // 8-dot, chain 4
constexpr uint8_t AttrValuesFrom10[] = {0x41, 0x00, 0x0F, 0x00, 0x00};
constexpr uint8_t AttrPaletteEntries = 16;
constexpr uint8_t GraphicsValues[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF};
constexpr uint8_t CrtcLineCompare = 0x18;
constexpr uint8_t CrtcUnderlineValue = 0x40;  // double-word addressing
constexpr uint8_t CrtcModeValue = 0xC3;       // timing on, byte mode, no CGA or Hercules banking
constexpr uint8_t CrtcFirstCleared = 0x08;    // preset row scan to cursor location low
constexpr uint8_t CrtcLastCleared = 0x0F;
constexpr uint8_t BlankEndEnable = 0x80;       // CRTC 0x03 bit 7
constexpr uint8_t LineCompareOverflow = 0x10;  // CRTC 0x07 bit 4
constexpr uint8_t LineCompareMaxScan = 0x40;   // CRTC 0x09 bit 6
constexpr uint8_t LowFive = 0x1F;
constexpr uint8_t LowFour = 0x0F;
constexpr uint32_t LastClearedBank = 0x1FF;  // 16 MB in 32 KB banks

uint8_t bit(uint32_t value, int n) { return uint8_t((value >> n) & 1); }

void program_crtc(Pc& pc, const VesaTiming& t) {
    uint16_t total = uint16_t(t.h_total / CharClock - 5);
    uint16_t disp = uint16_t(t.h_active / CharClock - 1);
    uint16_t blank_start = uint16_t(t.h_active / CharClock);
    uint16_t blank_end = uint16_t(t.h_total / CharClock);  // blank to the end of the line
    uint16_t sync_start = uint16_t(t.h_sync_start / CharClock);
    uint16_t sync_end = uint16_t(t.h_sync_end / CharClock);
    uint16_t vtotal = uint16_t(t.v_total - 2);
    uint16_t vdisp = uint16_t(t.v_active - 1);
    uint16_t vblank_start = t.v_active;
    uint16_t vblank_end = uint16_t(t.v_total - 1);
    uint16_t vsync_start = t.v_sync_start;

    pc.set_crtc(CrtcVSyncEnd, 0);  // open the protection while the table goes in
    pc.set_crtc(CrtcHTotal, uint8_t(total));
    pc.set_crtc(CrtcHDispEnd, uint8_t(disp));
    pc.set_crtc(CrtcHBlankStart, uint8_t(blank_start));
    pc.set_crtc(CrtcHBlankEnd, uint8_t(BlankEndEnable | (blank_end & LowFive)));
    pc.set_crtc(CrtcHSyncStart, uint8_t(sync_start));
    pc.set_crtc(CrtcHSyncEnd, uint8_t(bit(blank_end, 5) << 7 | (sync_end & LowFive)));
    pc.set_crtc(CrtcVTotal, uint8_t(vtotal));
    pc.set_crtc(CrtcOverflow,
                uint8_t(bit(vtotal, 8) | bit(vdisp, 8) << 1 | bit(vsync_start, 8) << 2 |
                        bit(vblank_start, 8) << 3 | LineCompareOverflow | bit(vtotal, 9) << 5 |
                        bit(vdisp, 9) << 6 | bit(vsync_start, 9) << 7));
    for (uint8_t index = CrtcFirstCleared; index <= CrtcLastCleared; ++index) pc.set_crtc(index, 0);
    pc.set_crtc(CrtcMaxScanLine, uint8_t(bit(vblank_start, 9) << 5 | LineCompareMaxScan));
    pc.set_crtc(CrtcVSyncStart, uint8_t(vsync_start));
    pc.set_crtc(CrtcVDispEnd, uint8_t(vdisp));
    pc.set_crtc(CrtcOffset, uint8_t(t.h_active / CharClock));
    pc.set_crtc(CrtcUnderline, CrtcUnderlineValue);
    pc.set_crtc(CrtcVBlankStart, uint8_t(vblank_start));
    pc.set_crtc(CrtcVBlankEnd, uint8_t(vblank_end));
    pc.set_crtc(CrtcModeControl, CrtcModeValue);
    pc.set_crtc(CrtcLineCompare, 0xFF);
    // The BIOS's tables give CRTC 0x1A bit 8 of the total, the display end and the two
    // starts, but leave the high bits of the blanking and sync ends clear.
    pc.set_crtc(CrtcHorizontalExtension,
                uint8_t(bit(total, 8) | bit(disp, 8) << 2 | bit(blank_start, 8) << 4 |
                        bit(sync_start, 8) << 6));
    pc.set_crtc(CrtcVerticalExtension,
                uint8_t(bit(vtotal, 10) | bit(vdisp, 10) << 2 | bit(vblank_start, 10) << 4 |
                        bit(vsync_start, 10) << 6));
    pc.set_crtc(CrtcVSyncEnd, uint8_t(CrtcProtect | (t.v_sync_end & LowFour)));
}

void program_vga_part(Pc& pc, const VesaTiming& t) {
    bool vga_clock = t.clock_hz == uint32_t(VgaClock25);
    pc.set_misc(uint8_t(MiscBase | (vga_clock ? MiscClockVga25 : MiscClockProgrammable) |
                        (t.hsync_negative ? MiscHSyncNegative : 0) |
                        (t.vsync_negative ? MiscVSyncNegative : 0)));
    for (uint8_t i = 0; i < sizeof SeqValues; ++i) pc.set_seq(i, SeqValues[i]);
    for (uint8_t i = 0; i < AttrPaletteEntries; ++i) pc.set_attr(i, i);
    for (uint8_t i = 0; i < sizeof AttrValuesFrom10; ++i)
        pc.set_attr(uint8_t(AttrModeControl + i), AttrValuesFrom10[i]);
    for (uint8_t i = 0; i < sizeof GraphicsValues; ++i) pc.set_graphics(i, GraphicsValues[i]);
    if (!vga_clock) pc.set_card_reg(PllCtrl0, card_pll_control(t.clock_hz));
}

void program_video_processor(Pc& pc, const VesaMode& mode, bool clear_memory) {
    uint16_t bytes_per_line = vesa_bytes_per_line(mode);
    uint32_t bytes_per_pixel = bytes_per_line / mode.width;
    uint32_t proc = uint32_t(1) << VidProcEnableBit | uint32_t(1) << VidProcDesktopEnableBit |
                    (bytes_per_pixel - 1) << VidProcFormatShift;
    if (bytes_per_pixel > 1)  // direct colour: the palettes stand aside
        proc |= uint32_t(1) << VidProcClutBypassBit | uint32_t(1) << VidProcOverlayClutBypassBit;
    pc.set_card_reg(DacMode, 0);
    pc.set_card_reg(VidDesktopStartAddr, 0);
    pc.set_card_reg(VidScreenSize, uint32_t(mode.width) | uint32_t(mode.height)
                                                              << ScreenHeightShift);
    pc.set_card_reg(VidDesktopOverlayStride, bytes_per_line);
    pc.set_card_reg(VgaInit0, VgaInit0VesaModes);
    pc.set_card_reg(VgaInit1, VgaInit1Linear | (clear_memory ? LastClearedBank : 0));
    pc.set_card_reg(VidProcCfg, proc);
}

}  // namespace

void bios_set_vesa_mode(Pc& pc, const VesaMode& mode, bool clear_memory) {
    if (clear_memory) {
        uint32_t cleared = (LastClearedBank + 1) * BankBytes;
        std::memset(pc.video_memory(), 0,
                    cleared < pc.video_memory_size() ? cleared : pc.video_memory_size());
    }
    program_vga_part(pc, *mode.timing);
    program_crtc(pc, *mode.timing);
    program_video_processor(pc, mode, clear_memory);
    load_bios_palette(pc.impl().vga, BiosPalette::Vga256);
}

}  // namespace sim
