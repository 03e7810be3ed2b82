// The standard VGA mode set: the BIOS loads the mode's register table, gives a text
// mode the CGA cursor scaled to its character cell, notes the mode in the BIOS data
// area, hands the display back from the card's video processor to the VGA core,
// loads the mode's colours into the DAC, clears the planes (a text screen to blank
// characters in light grey on black) unless asked to keep them, and, for a text
// mode, loads the font of its character height.
#include "platform/sim/vga_mode_set.h"
#include "hw/vga_ports.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/card_vga_mode.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/rom_font.h"
#include "platform/sim/vga_mode_tables.h"
#include "platform/sim/vga_model.h"

namespace sim {
namespace {

constexpr uint8_t SeqReset = 0x00;
constexpr uint8_t SeqRunning = 0x03;
// The cursor of the CGA's 8-line cell: its two bottom lines.
constexpr uint8_t CgaCursorStart = 6;
constexpr uint8_t CgaCursorEnd = 7;
constexpr uint8_t CgaCellLines = 8;
constexpr uint32_t PlaneBytes = 0x10000;
constexpr uint8_t BlankCharacter = 0x20;
constexpr uint8_t BlankAttribute = 0x07;

void clear_planes(VideoMemory& memory, bool text) {
    for (uint32_t address = 0; address < PlaneBytes; ++address) {
        for (uint8_t plane = 0; plane < VgaPlanes; ++plane)
            if (!text || plane != FontPlane) plane_byte(memory, plane, address) = 0;
        if (text) {
            plane_byte(memory, 0, address) = BlankCharacter;
            plane_byte(memory, 1, address) = BlankAttribute;
        }
    }
}

// The VGA BIOS's cursor emulation: lines given for an 8-line cell are scaled to a
// taller cell, a two-line cursor ending on the cell's last line.
void set_emulated_cursor(Pc& pc, uint8_t start, uint8_t end, uint8_t cell_lines) {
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

bool bios_set_vga_mode(Pc& pc, uint8_t mode, bool clear_memory) {
    const VgaModeRegisters* table = find_vga_mode(mode);
    if (table == nullptr) return false;
    pc.set_misc(table->misc);
    pc.set_seq(SeqReset, SeqRunning);
    for (uint8_t i = 0; i < StandardSeqRegisters; ++i) pc.set_seq(uint8_t(i + 1), table->seq[i]);
    for (uint8_t i = 0; i < StandardCrtcRegisters; ++i) pc.set_crtc(i, table->crtc[i]);
    for (uint8_t i = 0; i < StandardAttrRegisters; ++i) pc.set_attr(i, table->attr[i]);
    for (uint8_t i = 0; i < StandardGraphicsRegisters; ++i) pc.set_graphics(i, table->graphics[i]);
    if (table->text) set_emulated_cursor(pc, CgaCursorStart, CgaCursorEnd, table->char_height);

    pc.write8(BdaVideoMode, mode);
    pc.write16(BdaColumns, table->columns);
    pc.write16(BdaCrtcBase, (table->misc & MiscColour) ? CrtcColourPort : CrtcMonoPort);
    pc.write8(BdaActivePage, 0);
    pc.write16(BdaPageStart, 0);
    for (uint8_t page = 0; page < BdaCursorPages; ++page) pc.write16(bda_cursor(page), 0);
    pc.write8(BdaRows, uint8_t(table->rows - 1));
    pc.write16(BdaCharHeight, table->char_height);
    card_set_vga_mode(pc);
    Pc::Impl& impl = pc.impl();
    load_bios_palette(impl.vga, table->palette);
    if (clear_memory) clear_planes(impl.video_memory, table->text);
    if (table->text) {
        load_font(impl.video_memory, 0, table->char_height);
        impl.font_height[0] = table->char_height;
    }
    return true;
}

}  // namespace sim
