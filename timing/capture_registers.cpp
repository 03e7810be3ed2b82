#include "timing/capture_registers.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"

namespace {

// The register whose bit in the mask of written groups stands for the group.
uint8_t group_of(uint8_t position) {
    if (position <= CrtcHSyncEnd) return CrtcHTotal;
    if (position == CrtcVTotal || position == CrtcOverflow ||
        (position >= CrtcVSyncStart && position <= CrtcVDispEnd) || position == CrtcVBlankStart ||
        position == CrtcVBlankEnd)
        return CrtcVTotal;
    return position;
}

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
    static_assert(CapturedRegisterCount <= 32, "a group's bit in 32");
    uint32_t written = 0;
    for (uint8_t i = 0; i < CapturedRegisterCount; ++i)
        if (registers.Value[i] != set.Retimed.Value[i]) written |= uint32_t(1) << group_of(i);
    for (uint8_t i = 0; i < CapturedRegisterCount; ++i)
        if (((written >> group_of(i)) & 1) == 0) registers.Value[i] = set.Bios.Value[i];
}
