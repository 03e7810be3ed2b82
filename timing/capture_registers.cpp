#include "timing/capture_registers.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"

namespace {

// The register that stands for each one's group: CRTC 00h for the horizontal timing,
// 06h for the vertical one, itself for a register that stands alone.
constexpr uint8_t H = CrtcHTotal, V = CrtcVTotal;
constexpr uint8_t GroupOf[CapturedRegisterCount] = {
    H,    H,    H,    H,    H,    H,    V,    V,    0x08, 0x09, 0x0A, 0x0B, 0x0C,
    0x0D, 0x0E, 0x0F, V,    V,    V,    0x13, 0x14, V,    V,    CapturedMisc,
    CapturedClockingMode};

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
        if (registers.Value[i] != set.Retimed.Value[i]) written[GroupOf[i]] = 1;
    for (uint8_t i = 0; i < CapturedRegisterCount; ++i)
        if (written[GroupOf[i]] == 0) registers.Value[i] = set.Bios.Value[i];
}
