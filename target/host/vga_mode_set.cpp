// The standard VGA mode set: the BIOS loads the mode's register table, hands the
// display back to the VGA core (no extended CRTC, video processor off), notes the
// mode in the BIOS data area and, for a text mode, loads the 8x16 font.
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "target/host/bios_addresses.h"
#include "target/host/card_bits.h"
#include "target/host/pc.h"
#include "target/host/pc_impl.h"
#include "target/host/vga_mode_tables.h"
#include "target/host/video_bios.h"

namespace sim {
namespace {

constexpr uint8_t SeqReset = 0x00;
constexpr uint8_t SeqRunning = 0x03;
constexpr uint8_t MiscColour = 0x01;
constexpr uint32_t VidProcVgaMask = ~(uint32_t(1) << VidProcEnableBit | uint32_t(1) << VidProcHalfModeBit |
                                      uint32_t(1) << VidProcInterlaceBit);
constexpr uint32_t VgaInit0VgaMask = ~(uint32_t(1) << VgaInit0ExtendedBit);
constexpr uint32_t DacMode1x = ~(uint32_t(1) << DacModeBit);

}  // namespace

bool bios_set_vga_mode(Pc& pc, uint8_t mode)
{
    const VgaModeRegisters* table = find_vga_mode(mode);
    if (table == nullptr)
        return false;
    pc.set_misc(table->misc);
    pc.set_seq(SeqReset, SeqRunning);
    for (uint8_t i = 0; i < StandardSeqRegisters; ++i)
        pc.set_seq(uint8_t(i + 1), table->seq[i]);
    for (uint8_t i = 0; i < StandardCrtcRegisters; ++i)
        pc.set_crtc(i, table->crtc[i]);
    pc.set_crtc(CrtcHorizontalExtension, 0);
    pc.set_crtc(CrtcVerticalExtension, 0);
    for (uint8_t i = 0; i < StandardAttrRegisters; ++i)
        pc.set_attr(i, table->attr[i]);
    for (uint8_t i = 0; i < StandardGraphicsRegisters; ++i)
        pc.set_graphics(i, table->graphics[i]);

    pc.set_card_reg(VgaInit0, pc.card_reg(VgaInit0) & VgaInit0VgaMask);
    pc.set_card_reg(VidProcCfg, pc.card_reg(VidProcCfg) & VidProcVgaMask);
    pc.set_card_reg(DacMode, pc.card_reg(DacMode) & DacMode1x);

    pc.write8(BdaVideoMode, mode);
    pc.write16(BdaColumns, table->columns);
    pc.write16(BdaCrtcBase, (table->misc & MiscColour) ? CrtcColourPort : CrtcMonoPort);
    pc.write8(BdaRows, uint8_t(table->rows - 1));
    pc.write16(BdaCharHeight, table->char_height);
    if (table->text)
        pc.impl().font_height[0] = table->char_height;
    return true;
}

}  // namespace sim
