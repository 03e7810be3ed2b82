// Text of any font on the 15 kHz monitor: after the font loads that set the rows
// (AX=1110h to 1114h) every row the BIOS set for the mode's own lines is on the
// screen, in rows of the font's height or of every other scan line of it, with the
// cursor and the BIOS data area following.
#include "platform/sim/rom_font.h"
#include "resident_fixture.h"

namespace {

constexpr uint32_t BdaRows = 0x484;  // rows minus 1
constexpr uint32_t BdaCharHeight = 0x485;
constexpr uint32_t TextBuffer = 0xB8000;
constexpr uint16_t UserFontSegment = 0x8000;

class TextRows : public ResidentFixture {
protected:
    int row_height() { return (pc.crtc(0x09) & 0x1F) + 1; }
    int bios_rows() { return pc.read8(BdaRows) + 1; }
    void call(uint16_t ax, uint16_t bx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.BX = bx;
        regs.CX = 256;  // a user font's characters, from ES:BP
        regs.ES = UserFontSegment;
        pc.int10(regs);
    }
};

struct FontCase {
    uint8_t mode;
    uint16_t ax, bx;  // the font call (BH: a user font's lines)
    int rows, row_height;  // on the screen
    int width, lines;      // the picture
};

// Modes 3, 7 and 40-column mode 1 have 400 lines of their own on a VGA. A 10-line
// user font gives 40 rows of 5 lines.
const FontCase FontCases[] = {
    {0x03, 0x0000, 0x0000, 25, 8, 640, 200},  // the mode set alone: the 8x8 font
    {0x03, 0x1112, 0x0000, 50, 4, 640, 200},  {0x03, 0x1111, 0x0000, 28, 7, 640, 196},
    {0x03, 0x1114, 0x0000, 25, 8, 640, 200},  {0x03, 0x1110, 0x0A00, 40, 5, 640, 200},
    {0x01, 0x1112, 0x0000, 50, 4, 320, 200},  {0x01, 0x1114, 0x0000, 25, 8, 320, 200},
    {0x07, 0x1112, 0x0000, 50, 4, 640, 200},  {0x07, 0x1111, 0x0000, 28, 7, 640, 196},
};

TEST_F(TextRows, EveryRowTheBiosSetIsOnTheScreen) {
    if (sim::rom_font(16) == nullptr) GTEST_SKIP() << "the card's ROM image is not installed";
    for (const FontCase& c : FontCases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.mode) << " " << c.ax);
        call(c.mode);
        if (c.ax != 0) call(c.ax, c.bx);
        sim::MonitorView view = pc.monitor();
        EXPECT_EQ(view.active_width, c.width);
        EXPECT_EQ(view.active_height, c.lines);
        EXPECT_EQ(view.vtotal, 263);
        EXPECT_NEAR(view.hfreq_hz, 15800, 100);
        EXPECT_EQ(row_height(), c.row_height);
        EXPECT_EQ(view.active_height / row_height(), c.rows);
        EXPECT_EQ(bios_rows(), c.rows);
        EXPECT_EQ(pc.read16(BdaCharHeight), c.row_height);
        // The BIOS's underline: the rows' last two lines.
        EXPECT_EQ(pc.crtc(0x0A), c.row_height - 2);
        EXPECT_EQ(pc.crtc(0x0B), c.row_height - 1);
    }
}

// Rows of half the font's height keep its even lines: line k of each glyph is line 2k
// of the ROM's.
TEST_F(TextRows, HalvedRowsShowTheFontsEvenLines) {
    const uint8_t* rom16 = sim::rom_font(16);
    if (rom16 == nullptr) GTEST_SKIP() << "the card's ROM image is not installed";
    call(0x0003);
    call(0x1114);
    const uint8_t* memory = pc.video_memory();
    for (int code : {0x41, 0x67, 0xDB}) {  // A, g and the full block
        for (int line = 0; line < 8; ++line)
            EXPECT_EQ(memory[(uint32_t(code) * 32 + uint32_t(line)) * 4 + 2],
                      rom16[code * 16 + 2 * line])
                << code << " " << line;
    }
    // The sequencer and graphics controller are back as the text mode had them.
    EXPECT_EQ(pc.seq(0x02), 0x03);
    EXPECT_EQ(pc.seq(0x04), 0x02);
    pc.write16(TextBuffer, 0x0741);
    EXPECT_EQ(pc.read16(TextBuffer), 0x0741);
}

// The picture of 80x50 text: a mark in the first column of each of the 50 rows, each
// lit in its own 4 lines.
TEST_F(TextRows, APictureOf80x50TextShowsFiftyRows) {
    if (sim::rom_font(8) == nullptr) GTEST_SKIP() << "the card's ROM image is not installed";
    call(0x0003);
    call(0x1112);
    for (uint32_t row = 0; row < 50; ++row) pc.write16(TextBuffer + row * 160, 0x0FDB);
    sim::MonitorView v = pc.monitor();
    sim::Picture picture = pc.picture();
    for (int row = 0; row < 50; ++row) {
        int lit = 0;
        for (int line = row * 4; line < row * 4 + 4; ++line)
            for (int dot = 0; dot < 8; ++dot) {
                int x = ((dot - v.hsync_start) % v.htotal + v.htotal) % v.htotal;
                int y = ((line - v.vsync_start) % v.vtotal + v.vtotal) % v.vtotal;
                lit += picture.at(x, y) != sim::Rgb{0, 0, 0};
            }
        EXPECT_EQ(lit, 32) << row;
    }
}

// The font loads reach the BIOS alone where no text mode was re-timed: in a graphics
// mode, with the VGA hook off, and the loads that set no rows.
TEST_F(TextRows, OtherScreensAndCallsAreTheBiosAlone) {
    chain_through_spy();
    call(0x0012);
    sim::MonitorView before = pc.monitor();
    bios_calls.clear();
    call(0x1112);
    EXPECT_EQ(bios_calls.size(), 1u);
    EXPECT_EQ(pc.monitor().active_height, before.active_height);

    run({"-v"});
    call(0x0003);
    call(0x1112);
    EXPECT_GT(pc.monitor().hfreq_hz, 30000);
    EXPECT_EQ(row_height(), 8);
    EXPECT_EQ(bios_rows(), 50);

    run({"-v"});
    call(0x0003);
    bios_calls.clear();
    call(0x1102);
    EXPECT_EQ(bios_calls.size(), 1u);
    EXPECT_EQ(row_height(), 8);
    EXPECT_EQ(bios_rows(), 25);
}

}  // namespace
