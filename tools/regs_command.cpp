// regs: CRTC 00-1B, sequencer 00-04, the miscellaneous output register and, when the
// PC has the card, the registers of its I/O window that the system uses.
#include "hw/voodoo_registers.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char Usage[] = "regs";
constexpr uint8_t LastCrtc = 0x1B;
constexpr uint8_t LastSeq = 0x04;
constexpr int CardDigits = 8;

struct CardRegister {
    const char* name;
    uint16_t offset;
};
constexpr CardRegister CardRegisters[] = {
    {"vgaInit0", VgaInit0},
    {"vgaInit1", VgaInit1},
    {"pllCtrl0", PllCtrl0},
    {"dacMode", DacMode},
    {"vidProcCfg", VidProcCfg},
    {"vidScreenSize", VidScreenSize},
    {"vidDesktopStartAddr", VidDesktopStartAddr},
    {"vidDesktopOverlayStride", VidDesktopOverlayStride},
};

std::string run(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 0, Usage);
    std::string line = "regs crtc=";
    for (uint8_t i = 0; i <= LastCrtc; ++i) line += (i ? "," : "") + hex(pc.crtc(i), ByteDigits);
    line += " seq=";
    for (uint8_t i = 0; i <= LastSeq; ++i) line += (i ? "," : "") + hex(pc.seq(i), ByteDigits);
    line += " misc=" + hex(pc.misc(), ByteDigits);
    if (pc.config().card != sim::CardKind::None)
        for (const CardRegister& reg : CardRegisters)
            line += std::string(" ") + reg.name + "=" + hex(pc.card_reg(reg.offset), CardDigits);
    return line;
}

CommandEntry entry("regs", Usage, run);

}  // namespace
}  // namespace tool
