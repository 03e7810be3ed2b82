#include "timing/capture.h"
#include "hw/pll.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"
#include "timing/crtc_counts.h"
#include <cstddef>

static int16_t bit_of(uint8_t value, uint16_t bit) { return (value >> bit) & 1; }

// The vertical values whose bits 8 and 9 lie in other registers, in the order of the
// record's fields from VTotal on: each register with the two that hold its high bits.
struct VerticalRegister {
    uint8_t Index;
    uint8_t High8, Bit8;
    uint8_t High9, Bit9;
};
static constexpr VerticalRegister VerticalRegisters[] = {
    {CrtcVTotal, CrtcOverflow, OverflowVTotalBit8, CrtcOverflow, OverflowVTotalBit9},
    {CrtcVDispEnd, CrtcOverflow, OverflowVDispEndBit8, CrtcOverflow, OverflowVDispEndBit9},
    {CrtcVBlankStart, CrtcOverflow, OverflowVBlankStartBit8, CrtcMaxScanLine,
     MaxScanVBlankStartBit9},
    {CrtcVSyncStart, CrtcOverflow, OverflowVSyncStartBit8, CrtcOverflow, OverflowVSyncStartBit9},
};
static constexpr uint16_t VerticalRegisterCount =
    sizeof VerticalRegisters / sizeof *VerticalRegisters;
static_assert(offsetof(ModeEntry, VSyncStart) - offsetof(ModeEntry, VTotal) ==
                  (VerticalRegisterCount - 1) * sizeof(int16_t),
              "the record's fields in the registers' order");

// The first value at or after start whose bits under mask are those of end_bits: the
// CRTC keeps only the low bits of each end.
static int16_t end_after(int16_t start, uint16_t end_bits, uint16_t mask) {
    return int16_t(start + ((end_bits - uint16_t(start)) & mask));
}

int32_t selected_dot_clock(uint8_t misc, uint8_t clocking_mode) {
    int32_t clock = 0;
    switch ((misc & MiscClockSelectMask) >> MiscClockLowBit) {
    case 0: clock = VgaClock25; break;
    case 1: clock = VgaClock28; break;
    case 3: clock = pll_clock(pll_setting_of_control(voodoo_read(PllCtrl0))); break;
    default: break;
    }
    return clock / dot_clock_divisor_of(clocking_mode);
}

static CapturedSize decode_captured_timing(const CaptureRegisters& registers, ModeEntry& record) {
    const uint8_t* crtc = registers.Value;
    // The CRTC's counts go into the record's fields first, each end after its start,
    // and are decoded into pixels and lines there.
    record.HTotal = crtc[CrtcHTotal];
    record.HDispEnd = crtc[CrtcHDispEnd];
    record.HBlankStart = crtc[CrtcHBlankStart];
    uint16_t hblank_end = uint16_t((crtc[CrtcHBlankEnd] & HBlankEndLowMask) |
                                   (bit_of(crtc[CrtcHSyncEnd], HSyncEndBlankBit5) << 5));
    record.HBlankEnd = end_after(record.HBlankStart, hblank_end, HBlankEndMask);
    record.HSyncStart = crtc[CrtcHSyncStart];
    record.HSyncEnd = end_after(record.HSyncStart, crtc[CrtcHSyncEnd], HSyncEndMask);

    RecordWord* vertical = reinterpret_cast<RecordWord*>(reinterpret_cast<char*>(&record) +
                                                         offsetof(ModeEntry, VTotal));
    for (uint16_t i = 0; i < VerticalRegisterCount; ++i) {
        const VerticalRegister& r = VerticalRegisters[i];
        vertical[i] = int16_t(crtc[r.Index] + 256 * bit_of(crtc[r.High8], r.Bit8) +
                              512 * bit_of(crtc[r.High9], r.Bit9));
    }
    record.VSyncEnd = end_after(record.VSyncStart, crtc[CrtcVSyncEnd], VSyncEndMask);
    record.VBlankEnd = end_after(record.VBlankStart, crtc[CrtcVBlankEnd], VBlankEndMask);
    decode_crtc_counts(record, int16_t(character_width_of(registers.Value[CapturedClockingMode])));
    record.DoubleScan = bit_of(crtc[CrtcMaxScanLine], CrtcDoubleScanBit);

    // The clock running now, from which the report reckons what the monitor received;
    // the record's rates are left as they were.
    record.DotClockHZ =
        selected_dot_clock(registers.Value[CapturedMisc], registers.Value[CapturedClockingMode]);
    record.Width = record.HDispEnd;
    record.Height = int16_t(record.VDispEnd / int16_t(character_height_of(crtc[CrtcMaxScanLine])));
    return {record.Width, record.Height};
}

CapturedSize capture_crtc_timing(ModeEntry& record) {
    CaptureRegisters registers;
    read_capture_registers(registers);
    return decode_captured_timing(registers, record);
}

CapturedSize capture_mode_x_timing(ModeEntry& record, const Mode13hSet& set) {
    CaptureRegisters registers;
    read_capture_registers(registers);
    take_bios_values_left_unwritten(registers, set);
    return decode_captured_timing(registers, record);
}
