// The monitor's picture of a frame: the raster from the sync pulses' start, the sync
// bands where the display analyser puts them, the picture where the moved pulses
// leave it, and the pixels of every kind of mode at their place and in their colour;
// a text screen that DOS wrote through the video BIOS (the installer's status), and
// the test pattern shaped to the tube's 4:3, where its circle is as high as it is wide.
#include "platform/sim/picture.h"
#include "platform/sim/rom_font.h"
#include "qvtune/qvtune.h"
#include "tests/unit/video_bios_fixture.h"
#include "tools/tube_shape.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr sim::Rgb White{255, 255, 255};
constexpr sim::Rgb Black{0, 0, 0};
constexpr int BuiltinHSyncStart = 768;  // the 640x200 timing
constexpr int BuiltinVSyncStart = 221;
constexpr int CharClock = 8;

// Where a dot and a line of the CRTC's counters lie in the picture.
int column_of(const sim::MonitorView& v, int dot) {
    return ((dot - v.hsync_start) % v.htotal + v.htotal) % v.htotal;
}
int row_of(const sim::MonitorView& v, int line) {
    return ((line - v.vsync_start) % v.vtotal + v.vtotal) % v.vtotal;
}

// Installs the system with the words and sets an added mode through it.
void install_and_set(sim::Pc& pc, const std::vector<std::string>& words, uint16_t mode) {
    ASSERT_TRUE(pc.run_program(words).resident);
    RegisterFrame regs{};
    regs.AX = 0x4F02;
    regs.BX = mode;
    pc.int10(regs);
    ASSERT_EQ(regs.AX, 0x004F);
}

// A one-pixel frame around a picture of 8-bit pixels in the linear frame buffer, in
// colour 15 (white in the BIOS's table).
void draw_border_8bit(sim::Pc& pc, int width, int height) {
    uint8_t* memory = pc.video_memory();
    for (int x = 0; x < width; ++x)
        memory[size_t(x)] = memory[size_t((height - 1) * width + x)] = 15;
    for (int y = 0; y < height; ++y)
        memory[size_t(y * width)] = memory[size_t(y * width + width - 1)] = 15;
}

int first_column_of(const sim::Picture& picture, int row, sim::Rgb colour) {
    for (int x = 0; x < picture.width; ++x)
        if (picture.at(x, row) == colour) return x;
    return -1;
}

int first_row_of(const sim::Picture& picture, int column, sim::Rgb colour) {
    for (int y = 0; y < picture.height; ++y)
        if (picture.at(column, y) == colour) return y;
    return -1;
}

// The CRTC counts the pulse's start in characters, so a position in pixels moves it
// to the character that the moved start falls in.
TEST(SimPicture, TheBorderMovesWithThePositionOptions) {
    struct Case {
        int x, y;
    };
    const Case cases[] = {{0, 0}, {-1, 0}, {-8, 0}, {-9, 1}, {-16, -1}, {7, 4}, {8, -8}, {16, 8}};
    for (const Case& c : cases) {
        sim::Pc fresh;
        SCOPED_TRACE(testing::Message() << "-x" << c.x << " -y" << c.y);
        install_and_set(fresh, {"-x" + std::to_string(c.x), "-y" + std::to_string(c.y)}, 0x4122);
        draw_border_8bit(fresh, 640, 200);

        sim::MonitorView v = fresh.monitor();
        sim::Picture picture = fresh.picture();
        ASSERT_EQ(picture.width, 896);
        ASSERT_EQ(picture.height, 263);
        int hsync = (BuiltinHSyncStart + c.x) / CharClock * CharClock;
        int vsync = BuiltinVSyncStart + c.y;
        EXPECT_EQ(v.hsync_start, hsync);
        EXPECT_EQ(v.vsync_start, vsync);
        int left = 896 - hsync, top = 263 - vsync;
        EXPECT_EQ(first_column_of(picture, top + 100, White), left);
        EXPECT_EQ(first_row_of(picture, left + 320, White), top);
        EXPECT_EQ(picture.at(left + 639, top + 100), White);
        EXPECT_EQ(picture.at(left + 640, top + 100), Black);  // the border before the blanking
        EXPECT_EQ(picture.at(left + 320, top + 199), White);
        EXPECT_EQ(picture.at(left + 320, top + 200),
                  sim::BlankColour);  // blanking from the last line on
        EXPECT_EQ(picture.at(left + 1, top + 1), Black);
    }
}

// An earlier pulse leaves more time before the picture: the picture moves right.
TEST(SimPicture, TheLeftEdgeMovesByACharacterPerCharacterOfPosition) {
    auto left_edge = [](int x) {
        sim::Pc fresh;
        install_and_set(fresh, {"-x" + std::to_string(x)}, 0x4122);
        draw_border_8bit(fresh, 640, 200);
        return first_column_of(fresh.picture(), 263 - BuiltinVSyncStart + 50, White);
    };
    EXPECT_EQ(left_edge(-1), left_edge(0) + 8);
    EXPECT_EQ(left_edge(-8), left_edge(-1));
    EXPECT_EQ(left_edge(-9), left_edge(-1) + 8);
    EXPECT_EQ(left_edge(7), left_edge(0));
    EXPECT_EQ(left_edge(8), left_edge(0) - 8);
    EXPECT_EQ(left_edge(16), left_edge(0) - 16);
}

// The raster begins with both pulses; each band is as long as the analyser says and
// the blanking around the picture is grey, on every kind of timing.
TEST(SimPicture, SyncBandsLieWhereTheMonitorReportsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> install;
        uint16_t ax, bx;
    };
    const Case cases[] = {
        {"VGA text, no system", {}, 0x0003, 0},
        {"640x200 at 8 bits", {"-x-4", "-y3"}, 0x4F02, 0x4122},
        {"320x200 at 16 bits", {"-x5"}, 0x4F02, 0x4127},
        {"640x480 interlaced", {}, 0x4F02, 0x412A},
        {"mode 12h re-timed", {"-y-2"}, 0x0012, 0},
        {"card's 1024x768", {}, 0x4F02, 0x4105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Pc fresh;
        if (!c.install.empty() || c.bx) fresh.run_program(c.install);
        RegisterFrame regs{};
        regs.AX = c.ax;
        regs.BX = c.bx;
        fresh.int10(regs);
        sim::MonitorView v = fresh.monitor();
        sim::Picture picture = fresh.picture();
        ASSERT_EQ(picture.width, v.htotal);
        ASSERT_EQ(picture.height, v.vtotal);
        int vsync_rows = v.vsync_end - v.vsync_start, hsync_columns = v.hsync_end - v.hsync_start;
        ASSERT_GT(vsync_rows, 0);
        ASSERT_GT(hsync_columns, 0);
        for (int x = 0; x < picture.width; x += 7) {
            EXPECT_EQ(picture.at(x, 0), sim::VSyncColour);
            EXPECT_EQ(picture.at(x, vsync_rows - 1), sim::VSyncColour);
            EXPECT_NE(picture.at(x, vsync_rows), sim::VSyncColour) << x;
        }
        for (int y = vsync_rows; y < picture.height; y += 5) {
            EXPECT_EQ(picture.at(0, y), sim::HSyncColour);
            EXPECT_EQ(picture.at(hsync_columns - 1, y), sim::HSyncColour);
            EXPECT_NE(picture.at(hsync_columns, y), sim::HSyncColour) << y;
        }
        // The blanking after the horizontal pulse and the vertical blanking's last line.
        if (v.hblank_end > v.hsync_end) {
            EXPECT_EQ(picture.at(column_of(v, v.hsync_end), vsync_rows + 1), sim::BlankColour);
        }
        EXPECT_EQ(picture.at(column_of(v, v.hsync_end) + 1, row_of(v, v.vblank_end - 1)),
                  sim::BlankColour);
        EXPECT_NE(picture.at(column_of(v, 0), row_of(v, 0)), sim::BlankColour);
    }
}

// A program's pixel, written through the CPU's window as programs write it, shows at
// its place in the colour that the mode's palette gives it.
class SimPicturePixels : public VideoBiosFixture {
protected:
    void port_pair(uint16_t port, uint8_t index, uint8_t value) {
        pc.out8(port, index);
        pc.out8(uint16_t(port + 1), value);
    }
    // The picture's dot for a dot and line of the active picture.
    sim::Rgb shown(int dot, int line) {
        sim::MonitorView v = pc.monitor();
        return pc.picture().at(column_of(v, dot), row_of(v, line));
    }
    static sim::Rgb rgb6(int r, int g, int b) {
        auto c = [](int v) { return uint8_t((v * 255 + 31) / 63); };
        return sim::Rgb{c(r), c(g), c(b)};
    }
};

TEST_F(SimPicturePixels, Mode13hShowsEachByteAsTwoDotsOnTwoLines) {
    call(0x0013);
    pc.write8(0xA0000 + 3 * 320 + 5, 40);  // the first ramp's red
    sim::Rgb red = rgb6(63, 0, 0);
    EXPECT_EQ(shown(10, 6), red);
    EXPECT_EQ(shown(11, 7), red);
    EXPECT_EQ(shown(9, 6), Black);
    EXPECT_EQ(shown(12, 6), Black);
}

TEST_F(SimPicturePixels, ModeXAddressesAPlaneForEveryFourthPixel) {
    call(0x0013);
    port_pair(0x3C4, 0x04, 0x06);  // chain 4 off
    port_pair(0x3D4, 0x14, 0x00);  // byte addressing
    port_pair(0x3D4, 0x17, 0xE3);
    port_pair(0x3C4, 0x02, 0x08);         // plane 3: pixels 3, 7, 11, ...
    pc.write8(0xA0000 + 2 * 80 + 1, 15);  // pixel 7 of line 2
    EXPECT_EQ(shown(14, 4), sim::Rgb(rgb6(63, 63, 63)));
    EXPECT_EQ(shown(12, 4), Black);
}

TEST_F(SimPicturePixels, Mode12hTakesAColourFromTheFourPlanes) {
    call(0x0012);
    port_pair(0x3CE, 0x05, 0x02);  // write mode 2
    port_pair(0x3CE, 0x08, 0x10);  // pixel 3 of the byte
    (void)pc.read8(0xA0000 + 10 * 80 + 2);
    pc.write8(0xA0000 + 10 * 80 + 2, 12);
    EXPECT_EQ(shown(19, 10), rgb6(63, 21, 21));  // light red
    EXPECT_EQ(shown(18, 10), Black);
    EXPECT_EQ(shown(20, 10), Black);
}

TEST_F(SimPicturePixels, TextGoesThroughTheFontInPlane2) {
    if (sim::rom_font(16) == nullptr) GTEST_SKIP() << "the card's ROM image is not installed";
    call(0x0003);
    pc.write8(0xB8000 + 2 * (80 * 2 + 3), 0xDB);  // a full block at row 2, column 3
    pc.write8(0xB8000 + 2 * (80 * 2 + 3) + 1, 0x1E);
    pc.write8(0xB8000 + 2 * (80 * 2 + 4), 'A');
    pc.write8(0xB8000 + 2 * (80 * 2 + 4) + 1, 0x1E);
    sim::Rgb yellow = rgb6(63, 63, 21), blue = rgb6(0, 0, 42);
    EXPECT_EQ(shown(3 * 9, 2 * 16 + 5), yellow);
    EXPECT_EQ(shown(3 * 9 + 8, 2 * 16 + 5), yellow);  // a line graphic repeats its eighth dot
    EXPECT_EQ(shown(4 * 9 + 8, 2 * 16 + 5), blue);
    EXPECT_EQ(shown(4 * 9, 2 * 16), blue);  // the glyph's blank top line
    int lit = 0;
    for (int dot = 0; dot < 8; ++dot) lit += shown(4 * 9 + dot, 2 * 16 + 6) == yellow;
    EXPECT_GE(lit, 2);  // the letter's two legs
}

TEST_F(SimPicturePixels, TheCardsModesScanTheDesktopInTheirFormat) {
    ASSERT_TRUE(pc.run_program({}).resident);
    call(0x4F02, 0x4123);  // 640x200, 16 bits
    uint8_t* memory = pc.video_memory();
    memory[(7 * 640 + 9) * 2] = 0x1F;       // pure blue in 5:6:5
    memory[(7 * 640 + 10) * 2 + 1] = 0x07;  // green's top three bits
    EXPECT_EQ(shown(9, 7), (sim::Rgb{0, 0, 255}));
    EXPECT_EQ(shown(10, 7), (sim::Rgb{0, 227, 0}));  // 56 of 63
    call(0x4F02, 0x4126);                          // 320x200, 8 bits, through the DAC
    pc.out8(0x3C8, 77);
    for (uint8_t component : {10, 20, 30}) pc.out8(0x3C9, component);
    pc.video_memory()[5 * 320 + 300] = 77;
    EXPECT_EQ(shown(300, 5), rgb6(10, 20, 30));
    EXPECT_EQ(shown(299, 5), Black);
}

// The status is on the screen: the lines of "Status:-" and the options are lit in
// the picture, the rows below them dark. Text mode 3 is re-timed as 640x200 with the
// 8x8 font: a text row is 8 lines.
TEST(SimScreenPicture, TheInstallersStatusIsOnTheTextScreen) {
    if (sim::rom_font(8) == nullptr) GTEST_SKIP() << "the card's ROM image is not installed";
    sim::Pc pc;
    ASSERT_TRUE(pc.run_program({}).resident);
    ASSERT_NE(pc.console().find("Status:-"), std::string::npos);
    sim::MonitorView v = pc.monitor();
    sim::Picture picture = pc.picture();
    auto lit_in_row = [&](int text_row) {
        int lit = 0;
        for (int line = text_row * 8; line < text_row * 8 + 8; ++line)
            for (int dot = 0; dot < v.active_width; ++dot)
                lit += picture.at(column_of(v, dot), row_of(v, line)) != Black;
        return lit;
    };
    // A text row for each line of the status, dark rows below them.
    int lines = int(std::count(pc.console().begin(), pc.console().end(), '\n'));
    ASSERT_GT(lines, 10);
    for (int row = 0; row < lines; ++row) EXPECT_GT(lit_in_row(row), 20) << row;
    for (int row = lines; row < 25; ++row) EXPECT_EQ(lit_in_row(row), 0) << row;
}

// 640x200 on the tube: 2.4 lines of the image for each line of the raster, so the
// pattern's circle, 160 dots wide and 66.7 lines high in the raster, is as high as it
// is wide.
TEST(SimScreenPicture, TheTubeShapeMakesThePatternsCircleRound) {
    sim::Pc pc;
    ASSERT_TRUE(pc.run_program({}).resident);
    sim::Picture raster, shaped;
    sim::MonitorView v{};
    pc.push_keys("\x1b");
    pc.set_key_wait_hook([&]() {
        v = pc.monitor();
        raster = pc.picture();
        shaped = tool::tube_shaped(raster, v.active_width, v.active_height);
    });
    pc.run_program({"/T", "122"}, qvtune_main);
    pc.set_key_wait_hook(nullptr);
    ASSERT_EQ(raster.width, 896);
    EXPECT_EQ(shaped.width, 896);
    EXPECT_EQ(shaped.height, 631);
    double lines_per_line = double(shaped.height) / raster.height;
    int centre_x = column_of(v, 320);
    int centre_y = int((row_of(v, 100) + 0.5) * lines_per_line);
    auto reach = [&](int dx, int dy) {
        int steps = 1;
        while (shaped.at(centre_x + dx * steps, centre_y + dy * steps) != White) ++steps;
        return steps;
    };
    int width = reach(1, 0) + reach(-1, 0);
    int height = reach(0, 1) + reach(0, -1);
    EXPECT_NEAR(width, 320, 4);
    EXPECT_NEAR(height, width, 6);
}

}  // namespace
