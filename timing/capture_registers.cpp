#include "timing/capture_registers.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"

namespace {

// How the capture tells a program's writes from what the re-timing at the mode 13h set
// left, so that what the program left counts as the BIOS set it. Programs write a
// total with its display end and a start with its end: a register of such a pair that
// holds a value of its own shows both written, also the one that holds what the
// re-timing wrote (a 360-pixel line totals 896 dots as the re-timing's line does, a
// 480-line blanking ends at 06h as its 263-line frame does). Every other register stands
// alone. A register that no write of its own or of its partner shows is taken bit by
// bit: a bit the program changed is the program's, the others the BIOS's. Two
// registers hold parts of several values and show a write of their own by marks alone.
// The overflow register by the bits of the sync start, the blanking start, and bit 9 of
// the total and the display end, all clear in the re-timing's 200-line picture and set
// in every 400- or 480-line frame (bit 8) and every frame past 512 lines (bit 9) of the
// tweak tables: a program that writes the display end's low byte alone keeps the
// BIOS's bit 8 there, one that writes the overflow register whole brings its own, and one
// that changes the line compare's bit or a bit 8 of the total or display end keeps the
// BIOS's other bits. And 09h by the line compare's bit 9, which the re-timing clears and
// programs leave set: a 09h written whole brings its scan lines per row with it, one
// whose doubling bits alone were changed keeps the BIOS's.
// clang-format off
constexpr uint8_t PairOf[CapturedRegisterCount] = {
    CrtcHTotal, CrtcHTotal, CrtcHBlankStart, CrtcHBlankStart,  // 00h-03h
    CrtcHSyncStart, CrtcHSyncStart, 0x06, 0x07,                // 04h-07h
    0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,            // 08h-0Fh
    CrtcVSyncStart, CrtcVSyncStart, 0x12, 0x13, 0x14,          // 10h-14h
    CrtcVBlankStart, CrtcVBlankStart,                          // 15h, 16h
    CapturedMisc, CapturedClockingMode};
// clang-format on

// The bits of each register that show it written as a whole.
constexpr uint8_t OverflowWholeMarks =
    uint8_t(1 << OverflowVSyncStartBit8 | 1 << OverflowVBlankStartBit8 | 1 << OverflowVTotalBit9 |
            1 << OverflowVDispEndBit9 | 1 << OverflowVSyncStartBit9);
// clang-format off
constexpr uint8_t Evidence[CapturedRegisterCount] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                  // 00h-06h
    OverflowWholeMarks,                                        // 07h
    0xFF, uint8_t(1 << MaxScanLineCompareBit9),                // 08h, 09h
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,      // 0Ah-12h
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};                       // 13h-16h, misc, clocking
// clang-format on

}  // namespace

void read_capture_registers(CaptureRegisters& registers) {
    crtc_unprotect();
    crtc_write_bit(CrtcHBlankEnd, CrtcVerticalRetraceAccessBit, 1, 0);
    for (uint8_t index = 0; index < CapturedCrtcCount; ++index)
        registers.Value[index] = crtc_read(index);
    registers.Value[CapturedMisc] = misc_read();
    registers.Value[CapturedClockingMode] = seq_read(SeqClockingMode);
}

void take_bios_values_left_unwritten(CaptureRegisters& registers, const Mode13hSet& set) {
    uint8_t written[CapturedRegisterCount] = {};
    for (uint8_t i = 0; i < CapturedRegisterCount; ++i)
        if ((registers.Value[i] ^ set.Retimed.Value[i]) & Evidence[i]) written[PairOf[i]] = 1;
    for (uint8_t i = 0; i < CapturedRegisterCount; ++i) {
        uint8_t value = registers.Value[i];
        uint8_t left = uint8_t(~(value ^ set.Retimed.Value[i]));
        if (written[PairOf[i]] == 0)
            registers.Value[i] = uint8_t(value ^ ((value ^ set.Bios.Value[i]) & left));
    }
}
