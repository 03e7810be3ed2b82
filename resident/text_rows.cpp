#include "resident/text_rows.h"
#include "hw/platform.h"
#include "hw/vga_font.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/video_bios.h"
#include "resident/program_state.h"
#include "resident/sync_guard.h"
#include "timing/retime.h"
#include "timing/vga_pictures.h"

namespace {

// The BIOS data area's text screen: the columns; the rows minus one, followed by the
// character height, as one word.
constexpr FarAddress BdaColumns{0x004A, 0x0040};
constexpr FarAddress BdaRowsAndHeight{0x0084, 0x0040};
constexpr uint16_t ModeSetFontHeight = 8;
// AL of the character generator's font loads that set the text screen's rows: 10h to
// 14h, counted from the first.
constexpr uint8_t TextFontLoads = 0x10;
constexpr uint8_t LastTextFontLoad = 0x04;

// Rows of a font of font_height lines, the font in block; shown in the text picture's
// lines whole, or as every other scan line of the font when they do not fit. The BIOS
// data area then says what the screen shows, and the cursor takes the BIOS's place in
// the rows shown: the underline of their last two lines (the cursor type the BIOS
// keeps at 40:60h stays the program's).
void show_rows(uint16_t rows, uint16_t font_height, uint8_t block) {
    uint16_t height = font_height;
    if (rows * height > uint16_t(TextPictureLines)) {
        height = uint16_t(height / 2);
        font_keep_even_lines(block, height);
    }
    uint16_t columns = far_read16(BdaColumns);
    retime_vga_picture(int16_t(columns * CharacterPixels), int16_t(rows * height),
                       program_state().Block.Options.Picture, height);
    far_write16(BdaRowsAndHeight, uint16_t(height << 8 | (rows - 1)));
    crtc_write(CrtcCursorStart, uint8_t(height - 2));
    crtc_write(CrtcCursorEnd, uint8_t(height - 1));
}

// The ROM's 8x8 character set into font block 0, for the caller's mode set.
void load_8x8_font(RegisterFrame& frame) {
    uint16_t ax = frame.AX;
    uint16_t bx = frame.BX;
    frame.AX = VideoLoadRomFont8x8;
    frame.BX = 0;
    call_previous_video(frame);
    frame.AX = ax;
    frame.BX = bx;
}

}  // namespace

void show_text_mode(RegisterFrame& frame) {
    // The mode's rows and font as the BIOS set them give its lines: 25 of 16 in mode 3.
    uint16_t geometry = far_read16(BdaRowsAndHeight);
    uint16_t rows = uint16_t((geometry & 0xFF) + 1);
    program_state().TextLines = uint16_t(rows * (geometry >> 8));
    load_8x8_font(frame);
    show_rows(rows, ModeSetFontHeight, 0);
}

uint16_t handle_character_generator(RegisterFrame& frame) {
    uint16_t lines = program_state().TextLines;
    bool sets_rows = lines != 0 && uint8_t(frame.AL - TextFontLoads) <= LastTextFontLoad;
    uint8_t block = frame.BL;
    call_previous_video(frame);
    if (sets_rows) {
        // The BIOS counts the rows in the lines it finds programmed, the re-timed ones
        // on some BIOSes: the mode's own lines decide.
        uint16_t height = far_read16(BdaRowsAndHeight) >> 8;
        // A height of 0 (which would divide by 0) or of more lines than the mode has
        // shows no row: the screen stays as it was.
        if (uint16_t(height - 1) < lines) show_rows(uint16_t(lines / height), height, block);
    }
    // A font load that sets the rows programs the CRTC's row height, display end and
    // overflow register: the BIOS's writes, not a program's.
    sync_guard_seen();
    return 1;
}
