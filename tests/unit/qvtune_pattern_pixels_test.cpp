// QVTUNE /T's pattern in video memory while it shows: its pixels where the layout puts
// them at each depth of QUORVEL's modes, in the VGA modes' own layouts, and within
// pictures narrower than its text.
#include "qvtune/qvtune.h"
#include "tests/unit/qvtune_pattern_fixture.h"
#include <gtest/gtest.h>

namespace {

// Pictures narrower than the status line: the text is clipped to the picture, whose
// right border stays where the layout puts it.
TEST_F(QvtunePattern, APictureNarrowerThanItsTextIsDrawnWithinIt) {
    install_with({});
    struct Case {
        const char* width;
        const char* mode;
        int pixels;
    };
    for (const Case& c :
         {Case{"192", "132", 192}, Case{"200", "134", 200}, Case{"208", "136", 208}}) {
        SCOPED_TRACE(c.width);
        ASSERT_EQ(run({c.width, "240", "/A"}).exit_code, TuneDone);
        bool looked = false;
        qvtune({"/T", c.mode}, Escape, [&]() {
            looked = true;
            const uint8_t* memory = pc.video_memory();
            EXPECT_EQ(memory[size_t(120 * c.pixels)], 7);
            EXPECT_EQ(memory[size_t(120 * c.pixels + c.pixels - 1)], 7);
        });
        EXPECT_TRUE(looked);
        EXPECT_EQ(pc.console(), "");
    }
}
// The pattern of a 640x200 picture: cells of 40 x 16.67; the bars from x 80 to 560 in
// row 7 (lines 117-132), the grey steps in row 8 (lines 134-149), the circle's radii
// 160 and 66 around (320, 100).
struct Probe {
    int x, y;
    uint8_t colour;  // the pattern's colour number: 7 white, 19 the grid's grey, 8-23 greys
};
const Probe Probes640x200[] = {
    {0, 0, 7},     {639, 0, 7},   {0, 100, 7},   {639, 199, 7}, {1, 1, 0},
    {40, 1, 19},   {1, 17, 19},   {320, 5, 19},  {2, 100, 19},  {80, 120, 7},
    {145, 120, 6}, {445, 120, 1}, {505, 120, 0}, {80, 140, 8},  {535, 140, 23},
    {480, 100, 7}, {160, 100, 7}, {320, 34, 7},  {320, 166, 7}, {470, 101, 0},
};

TEST_F(QvtunePattern, ThePatternIsInVideoMemoryAtEachDepth) {
    install_with({});
    struct Case {
        const char* mode;
        int bytes_per_pixel;
    };
    for (const Case& c : {Case{"122", 1}, Case{"123", 2}}) {
        SCOPED_TRACE(c.mode);
        bool looked = false;
        qvtune({"/T", c.mode}, Escape, [&]() {
            looked = true;
            const uint8_t* memory = pc.video_memory();
            for (const Probe& p : Probes640x200) {
                SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
                size_t at = size_t(p.y * 640 + p.x) * size_t(c.bytes_per_pixel);
                if (c.bytes_per_pixel == 1) {
                    EXPECT_EQ(memory[at], p.colour);
                    continue;
                }
                uint16_t word = uint16_t(memory[at] | memory[at + 1] << 8);
                // Bars in full colours; greys in equal steps of the 6-bit level.
                const uint16_t bars[8] = {0x0000, 0x001F, 0xF800, 0xF81F,
                                          0x07E0, 0x07FF, 0xFFE0, 0xFFFF};
                uint16_t expected = p.colour < 8 ? bars[p.colour] : 0;
                if (p.colour >= 8) {
                    int level = (p.colour - 8) * 63 / 15;
                    expected = uint16_t((level >> 1) << 11 | level << 5 | (level >> 1));
                }
                EXPECT_EQ(word, expected);
            }
            // The caption in row 1, white on a black box.
            int lit = 0;
            for (int y = 17; y < 34; ++y)
                for (int x = 200; x < 440; ++x)
                    lit += memory[size_t(y * 640 + x) * size_t(c.bytes_per_pixel)] != 0;
            EXPECT_GT(lit, 100);
            if (c.bytes_per_pixel == 1) {
                EXPECT_EQ(pc.dac(7, 0), 63);
                EXPECT_EQ(pc.dac(6, 2), 0);
            }
        });
        EXPECT_TRUE(looked);
    }
}
// Mode 12h through the planes, mode 13h a byte a pixel, text as coloured cells.
TEST_F(QvtunePattern, TheVgaModesGetThePatternInTheirOwnLayout) {
    install_with({});
    qvtune({"/T", "12"}, Escape, [&]() {
        const uint8_t* memory = pc.video_memory();
        auto plane = [&](int p, int address) { return memory[size_t(address) * 4 + size_t(p)]; };
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(plane(p, 0), 0xFF) << p;        // the top line, white
            EXPECT_EQ(plane(p, 80), 0x80) << p;       // line 1: the left border alone
            EXPECT_EQ(plane(p, 80 + 79), 0x01) << p;  // and the right one
        }
    });
    qvtune({"/T", "13"}, Escape, [&]() {
        const uint8_t* memory = pc.video_memory();
        EXPECT_EQ(memory[0], 7);
        EXPECT_EQ(memory[321], 0);
        EXPECT_EQ(memory[320 + 20], 19);  // the grid's first column
    });
    qvtune({"/T", "3"}, Escape, [&]() {
        const uint8_t* memory = pc.video_memory();
        auto cell = [&](int column, int row) { return memory[size_t(row * 80 + column) * 2 * 4]; };
        auto attribute = [&](int column, int row) {
            return memory[(size_t(row * 80 + column) * 2) * 4 + 1];
        };
        EXPECT_EQ(cell(0, 0), 0xDB);
        EXPECT_EQ(attribute(0, 0), 0x0F);
        EXPECT_EQ(cell(1, 1), ' ');
        // The caption "03 80X25 15780HZ 60.00HZ", centred below the first grid line.
        EXPECT_EQ(cell(28, 3), '0');
        EXPECT_EQ(cell(29, 3), '3');
        EXPECT_EQ(attribute(28, 3), 0x0F);
    });
    EXPECT_EQ(bios_mode(), 0x03);
}

}  // namespace
