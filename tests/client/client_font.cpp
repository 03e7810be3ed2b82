// The font a mode set loads into plane 2, against the ROM's character set.
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
constexpr uint16_t BytesPerGlyph = 32;  // each character's slot in plane 2
constexpr uint8_t GlyphHeight = 8;

void indexed_write(uint16_t index_port, uint8_t index, uint8_t value) {
    port_write8(index_port, index);
    port_write8(uint16_t(index_port + 1), value);
}

// Plane 2 holds the character set; the sequencer and graphics controller are set up
// for reading it linearly at A000h, as font editors do, and put back for text.
void select_font_plane(bool on) {
    indexed_write(SeqIndexPort, 0x02, on ? 0x04 : 0x03);
    indexed_write(SeqIndexPort, 0x04, on ? 0x07 : 0x03);
    indexed_write(GraphicsIndexPort, 0x04, on ? 0x02 : 0x00);
    indexed_write(GraphicsIndexPort, 0x05, on ? 0x00 : 0x10);
    indexed_write(GraphicsIndexPort, 0x06, on ? 0x00 : 0x0E);
}
}  // namespace

// Compares the first character rows of every glyph in plane 2 with the ROM's 8x8
// character set (INT 10h AX=1130h, BH=03h gives its first 128 characters).
void command_font(const char* const*) {
    BiosRegs rom = bios_regs();
    rom.EAX = 0x1130;
    rom.EBX = 0x0300;
    bios_interrupt(0x10, &rom);
    FarAddress table{uint16_t(rom.EBP), rom.ES};
    select_font_plane(true);
    uint16_t differences = 0;
    for (uint16_t c = 0; c < 128; ++c)
        for (uint8_t row = 0; row < GlyphHeight; ++row) {
            uint8_t loaded =
                far_read8(FarAddress{uint16_t(c * BytesPerGlyph + row), GraphicsSegment});
            uint8_t wanted = far_read8(
                FarAddress{uint16_t(table.Offset + c * GlyphHeight + row), table.Segment});
            if (loaded != wanted) ++differences;
        }
    select_font_plane(false);
    console_print("font: %d rows differ from the ROM 8x8 set\n", differences);
}
