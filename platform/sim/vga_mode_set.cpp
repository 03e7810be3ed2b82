// The standard VGA mode set: the BIOS loads the mode's register table, gives a text
// mode the CGA cursor scaled to its character cell, notes the mode in the BIOS data
// area, hands the display back from the card's video processor to the VGA core and,
// for a text mode, loads the 8x16 font.
#include "hw/vga_ports.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/vga_mode_tables.h"
#include "platform/sim/video_bios.h"

namespace sim {
namespace {

constexpr uint8_t SeqReset = 0x00;
constexpr uint8_t SeqRunning = 0x03;
constexpr uint8_t MiscColour = 0x01;
constexpr uint8_t CrtcCursorStart = 0x0A;
constexpr uint8_t CrtcCursorEnd = 0x0B;
// The cursor of the CGA's 8-line cell: its two bottom lines.
constexpr uint8_t CgaCursorStart = 6;
constexpr uint8_t CgaCursorEnd = 7;
constexpr uint8_t CgaCellLines = 8;

// The VGA BIOS's cursor emulation: lines given for an 8-line cell are scaled to a
// taller cell, a two-line cursor ending on the cell's last line.
void set_emulated_cursor(Pc& pc, uint8_t start, uint8_t end, uint8_t cell_lines)
{
    if (cell_lines > CgaCellLines && end < CgaCellLines) {
        uint8_t scaled_end = uint8_t((end + 1) * cell_lines / CgaCellLines);
        start = end == start + 1 ? uint8_t(scaled_end - 2)
                                 : uint8_t((start + 1) * cell_lines / CgaCellLines - 1);
        end = uint8_t(scaled_end - 1);
    }
    pc.set_crtc(CrtcCursorStart, start);
    pc.set_crtc(CrtcCursorEnd, end);
}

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
    for (uint8_t i = 0; i < StandardAttrRegisters; ++i)
        pc.set_attr(i, table->attr[i]);
    for (uint8_t i = 0; i < StandardGraphicsRegisters; ++i)
        pc.set_graphics(i, table->graphics[i]);
    if (table->text)
        set_emulated_cursor(pc, CgaCursorStart, CgaCursorEnd, table->char_height);

    pc.write8(BdaVideoMode, mode);
    pc.write16(BdaColumns, table->columns);
    pc.write16(BdaCrtcBase, (table->misc & MiscColour) ? CrtcColourPort : CrtcMonoPort);
    pc.write8(BdaActivePage, 0);
    pc.write8(BdaRows, uint8_t(table->rows - 1));
    pc.write16(BdaCharHeight, table->char_height);
    card_set_vga_mode(pc);
    if (table->text)
        pc.impl().font_height[0] = table->char_height;
    return true;
}

}  // namespace sim
