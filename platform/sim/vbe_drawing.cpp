// The card BIOS's VBE functions for programs that draw: the window position (4F05h),
// the palette (4F09h) and the protected-mode interface table (4F0Ah). The window is
// placed in the card's 32 KB banks (vgaInit1), whole granules at a time, for reading
// and writing alike: window A is the only one. The protected-mode table lists the
// three routines in the published order; their code is a near return each here,
// since nothing runs 32-bit code on the simulated PC, and no I/O permission list.
#include "platform/sim/vbe_drawing.h"
#include "hw/vbe.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/vbe_blocks.h"
#include "platform/sim/video_memory.h"

namespace sim {
namespace {

constexpr uint8_t SetWindow = 0x00;  // BH of 4F05h
constexpr uint8_t GetWindow = 0x01;
constexpr uint8_t WindowA = 0x00;  // BL of 4F05h
constexpr uint32_t BanksPerGranule = WindowGranularityKb * 1024u / BankBytes;
constexpr uint8_t SetPalette = 0x00;  // BL of 4F09h
constexpr uint8_t GetPalette = 0x01;
constexpr uint8_t SetPaletteAtRetrace = 0x80;
constexpr uint8_t EntryBytes = 4;        // blue, green, red, alignment
constexpr uint8_t ReturnPmTable = 0x00;  // BL of 4F0Ah

// The table: offsets of SetWindow, SetDisplayStart, SetPalette and the I/O list,
// from its own start; the routines follow it.
constexpr uint16_t PmRoutines = 3;
constexpr uint16_t PmTableWords = 4;
constexpr uint16_t PmTableBytes = PmTableWords * 2 + PmRoutines;
constexpr uint8_t NearReturn = 0xC3;

}  // namespace

uint16_t bios_window_control(Pc& pc, RegisterFrame& regs) {
    if (regs.BL != WindowA) return VbeFailure;
    uint32_t init1 = pc.card_reg(VgaInit1);
    if (regs.BH == GetWindow) {
        regs.DX = uint16_t((init1 & WriteBankMask) / BanksPerGranule);
        return VbeSuccess;
    }
    if (regs.BH != SetWindow) return VbeFailure;
    uint32_t bank = uint32_t(regs.DX) * BanksPerGranule;
    if (bank > WriteBankMask || bank * BankBytes >= pc.video_memory_size()) return VbeFailure;
    uint32_t both = bank | bank << ReadBankShift;
    uint32_t mask = WriteBankMask | WriteBankMask << ReadBankShift;
    pc.set_card_reg(VgaInit1, (init1 & ~mask) | both);
    return VbeSuccess;
}

uint16_t bios_palette_data(Pc& pc, const RegisterFrame& regs) {
    uint8_t sub = regs.BL;
    uint16_t count = regs.CX;
    uint16_t first = regs.DX;
    if ((sub != SetPalette && sub != GetPalette && sub != SetPaletteAtRetrace) ||
        first + count > DacColours)
        return VbeFailure;
    FarAddress table{regs.DI, regs.ES};
    VgaRegisters& vga = pc.impl().vga;
    for (uint16_t i = 0; i < count; ++i) {
        uint8_t* colour = vga.dac[first + i];
        for (uint8_t c = 0; c < DacComponents; ++c) {
            // The entry runs blue, green, red; the DAC red, green, blue.
            uint32_t at =
                far_linear(far_advance(table, uint16_t(i * EntryBytes + DacComponents - 1 - c)));
            if (sub == GetPalette)
                pc.write8(at, colour[c]);
            else
                colour[c] = uint8_t(pc.read8(at) & 0x3F);
        }
    }
    return VbeSuccess;
}

void write_pm_interface(Pc& pc) {
    uint32_t table = (uint32_t(VideoBiosSegment) << 4) + RomPmInterfaceOffset;
    for (uint16_t i = 0; i < PmRoutines; ++i) {
        uint16_t routine = uint16_t(PmTableWords * 2 + i);
        pc.write16(table + 2u * i, routine);
        pc.write8(table + routine, NearReturn);
    }
    pc.write16(table + 2u * PmRoutines, 0);
}

uint16_t bios_pm_interface(RegisterFrame& regs) {
    if (regs.BL != ReturnPmTable) return VbeFailure;
    regs.ES = VideoBiosSegment;
    regs.DI = RomPmInterfaceOffset;
    regs.CX = PmTableBytes;
    return VbeSuccess;
}

}  // namespace sim
