// The display analyser decodes the registers the way the card's CRTC counts: in
// character clocks of 8 or 9 pixels horizontally and in scan lines vertically, with
// the overflow bits, and with the card's extension registers 0x1A and 0x1B supplying
// the high bits while vgaInit0 enables the extensions (bit 6) without the alternate
// read-back (bit 10). Each end value is the first count after its start whose low
// bits match the register, as the counters compare; the extensions widen the
// compare of the horizontal blanking end to 7 bits and of the sync end to 6. While the
// video processor scans out interlaced fields (vidProcCfg bit 3), the vertical values
// are the whole frame's: each field is half of it, the odd one a line down.
#include "platform/sim/display_analyser.h"
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/card_bits.h"
#include "platform/sim/card_clock.h"
#include "platform/sim/vga_interval.h"

namespace sim {
namespace {

constexpr uint8_t ClockSelectMask = 0x03;
constexpr uint8_t ClockSelect25 = 0;
constexpr uint8_t ClockSelect28 = 1;
constexpr uint8_t ClockSelectProgrammable = 3;
constexpr int HTotalAdjust = 5;
constexpr int HDispAdjust = 1;
constexpr int VTotalAdjust = 2;
constexpr int VDispAdjust = 1;
constexpr uint8_t StatusDisplayOff = 0x01;

int bit(uint32_t value, int n) { return int((value >> n) & 1); }

double pixel_clock(const VgaRegisters& vga, const CardRegisters* card) {
    double clock = 0;
    switch ((vga.misc >> MiscClockLowBit) & ClockSelectMask) {
    case ClockSelect25: clock = VgaClock25; break;
    case ClockSelect28: clock = VgaClock28; break;
    case ClockSelectProgrammable:
        clock = card ? card_pll_clock(card_read32(*card, PllCtrl0)) : 0;
        break;
    default: break;  // clock select 2 drives no clock on this card
    }
    if (bit(vga.seq[SeqClockingMode], SeqHalfDotClockBit)) clock /= 2;
    return clock;
}

}  // namespace

MonitorView analyse_display(const VgaRegisters& vga, const CardRegisters* card) {
    const uint8_t* r = vga.crtc;
    uint32_t proc = card ? card_read32(*card, VidProcCfg) : 0;
    bool extended =
        card && (card_read32(*card, VgaInit0) & VgaInit0ExtensionsMask) == VgaInit0ExtensionsOn;
    uint32_t ext_h = extended ? r[CrtcHorizontalExtension] : 0;
    uint32_t ext_v = extended ? r[CrtcVerticalExtension] : 0;
    uint8_t overflow = r[CrtcOverflow];

    MonitorView view{};
    view.char_width = bit(vga.seq[SeqClockingMode], SeqEightDotBit) ? 8 : 9;
    int w = view.char_width;
    view.clock_hz = pixel_clock(vga, card);

    view.htotal = ((r[CrtcHTotal] | bit(ext_h, HExtHTotalBit8) << 8) + HTotalAdjust) * w;
    view.active_width = ((r[CrtcHDispEnd] | bit(ext_h, HExtHDispEndBit8) << 8) + HDispAdjust) * w;
    int skew = (r[CrtcHSyncEnd] >> CrtcSkewBit) & SkewMask;
    int hs = r[CrtcHSyncStart] | bit(ext_h, HExtHSyncStartBit8) << 8;
    int hs_end_bits = (r[CrtcHSyncEnd] & HSyncEndMask) | bit(ext_h, HExtHSyncEndBit5) << 5;
    int hs_mask = extended ? HSyncEndExtendedMask : HSyncEndMask;
    view.hsync_start = (hs + skew) * w;
    view.hsync_end = (interval_end(hs, hs_end_bits, hs_mask) + skew) * w;
    int hb = r[CrtcHBlankStart] | bit(ext_h, HExtHBlankStartBit8) << 8;
    int hb_end_bits = (r[CrtcHBlankEnd] & HBlankEndLowMask) |
                      bit(r[CrtcHSyncEnd], HSyncEndBlankBit5) << 5 |
                      bit(ext_h, HExtHBlankEndBit6) << 6;
    view.hblank_start = hb * w;
    view.hblank_end =
        interval_end(hb, hb_end_bits, extended ? HBlankEndExtendedMask : HBlankEndMask) * w;

    view.vtotal = (r[CrtcVTotal] | bit(overflow, OverflowVTotalBit8) << 8 |
                   bit(overflow, OverflowVTotalBit9) << 9 | bit(ext_v, VExtVTotalBit10) << 10) +
                  VTotalAdjust;
    view.active_height =
        (r[CrtcVDispEnd] | bit(overflow, OverflowVDispEndBit8) << 8 |
         bit(overflow, OverflowVDispEndBit9) << 9 | bit(ext_v, VExtVDispEndBit10) << 10) +
        VDispAdjust;
    view.vsync_start = r[CrtcVSyncStart] | bit(overflow, OverflowVSyncStartBit8) << 8 |
                       bit(overflow, OverflowVSyncStartBit9) << 9 |
                       bit(ext_v, VExtVSyncStartBit10) << 10;
    view.vsync_end = interval_end(view.vsync_start, r[CrtcVSyncEnd] & VSyncEndMask, VSyncEndMask);
    view.vblank_start = r[CrtcVBlankStart] | bit(overflow, OverflowVBlankStartBit8) << 8 |
                        bit(r[CrtcMaxScanLine], MaxScanVBlankStartBit9) << 9 |
                        bit(ext_v, VExtVBlankStartBit10) << 10;
    view.vblank_end = interval_end(view.vblank_start, r[CrtcVBlankEnd], VBlankEndMask);

    view.hsync_negative = bit(vga.misc, MiscHSyncNegativeBit);
    view.vsync_negative = bit(vga.misc, MiscVSyncNegativeBit);
    view.double_scan = bit(r[CrtcMaxScanLine], CrtcDoubleScanBit) || bit(proc, VidProcHalfModeBit);
    view.interlace = bit(proc, VidProcEnableBit) && bit(proc, VidProcInterlaceBit);
    view.syncs_held = !bit(r[CrtcModeControl], CrtcSyncEnableBit);

    view.hfreq_hz = view.clock_hz / view.htotal;
    // The video processor's fields each take half of the frame that the CRTC counts.
    double lines = view.interlace ? view.vtotal / 2.0 : view.vtotal;
    view.vfreq_hz = view.hfreq_hz / lines;
    return view;
}

BeamPlace beam_place(const MonitorView& view, uint64_t beam_clocks) {
    uint64_t htotal = uint64_t(view.htotal);
    uint64_t frame = htotal * uint64_t(view.vtotal);
    uint64_t at = beam_clocks % frame;
    if (!view.interlace) return BeamPlace{int(at / htotal), int(at % htotal)};
    // The second field starts halfway through the frame's odd line, and scans the lines
    // between the first field's. Its last line is that half line, in the blanking.
    int field = at >= frame / 2 ? 1 : 0;
    uint64_t in_field = at - uint64_t(field) * (frame / 2);
    int line = 2 * int(in_field / htotal) + field;
    return BeamPlace{line < view.vtotal ? line : view.vtotal - 1, int(in_field % htotal)};
}

uint8_t beam_status(const MonitorView& view, uint64_t beam_clocks) {
    BeamPlace beam = beam_place(view, beam_clocks);
    uint8_t status = 0;
    // The line counter never reaches a start at or past the total: no pulse at all. A
    // pulse that begins inside the frame and runs past the total goes on at the top of
    // the next frame, where the end compare still finds its line.
    bool pulse = view.vsync_start < view.vtotal;
    if (pulse && within_interval(beam.line, view.vsync_start, view.vsync_end, view.vtotal))
        status |= VerticalRetrace;
    if (beam.dot >= view.active_width || beam.line >= view.active_height)
        status |= StatusDisplayOff;
    return status;
}

}  // namespace sim
