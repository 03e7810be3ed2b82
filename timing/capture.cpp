#include "timing/capture.h"
#include "hw/pll.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"
#include "timing/crtc_counts.h"
#include "timing/frequency.h"

static int16_t bit_of(uint8_t value, uint16_t bit) { return (value >> bit) & 1; }

// A vertical register's 8 bits with its bits 8 and 9 from the registers that hold them.
static int16_t vertical_value(uint8_t index, uint8_t high8, uint16_t bit8, uint8_t high9,
                              uint16_t bit9) {
    return int16_t(crtc_read(index) + 256 * bit_of(high8, bit8) + 512 * bit_of(high9, bit9));
}

// The first value at or after start whose bits under mask are those of end_bits: the
// CRTC keeps only the low bits of each end.
static int16_t end_after(int16_t start, uint16_t end_bits, uint16_t mask) {
    return int16_t(start + ((end_bits - uint16_t(start)) & mask));
}

// The dot clock that the VGA runs at now: the fixed 25.175 or 28.322 MHz clock or the
// card's synthesiser, halved when the sequencer divides the dot clock by 2; 0 for the
// external clock select 2.
static int32_t current_dot_clock() {
    int32_t clock = 0;
    switch ((misc_read() & MiscClockSelectMask) >> MiscClockLowBit) {
    case 0: clock = VgaClock25; break;
    case 1: clock = VgaClock28; break;
    case 3: clock = pll_clock(pll_setting_of_control(voodoo_read(PllCtrl0))); break;
    default: break;
    }
    return clock / get_dot_clock_divisor();
}

CapturedSize capture_crtc_timing(ModeEntry& record) {
    crtc_unprotect();
    // With this bit clear a VGA reads back the light pen registers at 0x10 and 0x11
    // instead of the vertical retrace start and end.
    crtc_write_bit(CrtcHBlankEnd, CrtcVerticalRetraceAccessBit, 1, 0);

    // The CRTC's counts go into the record's fields first, each end after its start,
    // and are decoded into pixels and lines there.
    record.HTotal = crtc_read(CrtcHTotal);
    record.HDispEnd = crtc_read(CrtcHDispEnd);
    record.HBlankStart = crtc_read(CrtcHBlankStart);
    uint16_t hblank_end = uint16_t((crtc_read(CrtcHBlankEnd) & HBlankEndLowMask) |
                                   (bit_of(crtc_read(CrtcHSyncEnd), HSyncEndBlankBit5) << 5));
    record.HBlankEnd = end_after(record.HBlankStart, hblank_end, HBlankEndMask);
    record.HSyncStart = crtc_read(CrtcHSyncStart);
    record.HSyncEnd = end_after(record.HSyncStart, crtc_read(CrtcHSyncEnd), HSyncEndMask);

    uint8_t overflow = crtc_read(CrtcOverflow);
    uint8_t max_scan = crtc_read(CrtcMaxScanLine);
    record.VTotal =
        vertical_value(CrtcVTotal, overflow, OverflowVTotalBit8, overflow, OverflowVTotalBit9);
    record.VDispEnd =
        vertical_value(CrtcVDispEnd, overflow, OverflowVDispEndBit8, overflow, OverflowVDispEndBit9);
    record.VBlankStart = vertical_value(CrtcVBlankStart, overflow, OverflowVBlankStartBit8,
                                        max_scan, MaxScanVBlankStartBit9);
    record.VSyncStart = vertical_value(CrtcVSyncStart, overflow, OverflowVSyncStartBit8, overflow,
                                       OverflowVSyncStartBit9);
    record.VSyncEnd = end_after(record.VSyncStart, crtc_read(CrtcVSyncEnd), VSyncEndMask);
    record.VBlankEnd = end_after(record.VBlankStart, crtc_read(CrtcVBlankEnd), VBlankEndMask);
    decode_crtc_counts(record, int16_t(get_character_width()));
    record.DoubleScan = bit_of(max_scan, CrtcDoubleScanBit);

    // The clock running now, so that the frequencies show what the monitor received.
    record.DotClockHZ = current_dot_clock();
    record.HorzHZ = horizontal_frequency(record.DotClockHZ, record.HTotal);
    record.VertHZ = vertical_frequency(record.DotClockHZ, record.HTotal, record.VTotal, 0);
    record.Width = record.HDispEnd;
    record.Height = int16_t(record.VDispEnd / int16_t(get_character_height()));
    return {record.Width, record.Height};
}
