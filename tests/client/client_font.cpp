// The font a mode set loads into plane 2, against the ROM's character set.
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"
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

// A character generator call (AX given, BL = 0: block 0) and the text screen it leaves:
// the BIOS data area's rows and character height, the CRTC's row height, the lines its
// display end shows and the rows they hold, and the cursor's lines.
void command_font_load(const char* const* args) {
    video_call(uint16_t(parse_hex(args[0])), 0, 0, 0);
    out_field_dec("fontload.bios_rows", far_read8(FarAddress{0x0484, 0}) + 1u);
    out_field_dec("fontload.bios_height", far_read16(FarAddress{0x0485, 0}));
    uint16_t crtc = crtc_port();
    uint8_t cell = uint8_t((indexed_read(crtc, 0x09) & 0x1F) + 1);
    uint8_t overflow = indexed_read(crtc, 0x07);
    uint16_t lines = uint16_t(indexed_read(crtc, 0x12) + ((overflow >> 1 & 1) << 8) +
                              ((overflow >> 6 & 1) << 9) + 1);
    out_field_dec("fontload.row_height", cell);
    out_field_dec("fontload.lines", lines);
    out_field_dec("fontload.rows_shown", lines / cell);
    out_field_dec("fontload.cursor_start", indexed_read(crtc, 0x0A) & 0x1F);
    out_field_dec("fontload.cursor_end", indexed_read(crtc, 0x0B) & 0x1F);
}
