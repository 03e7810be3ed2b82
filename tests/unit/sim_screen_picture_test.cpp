// Pictures of what programs show: a text screen that DOS wrote through the video
// BIOS (the installer's status), and the test pattern shaped to the tube's 4:3, where
// its circle is as high as it is wide.
#include "platform/sim/rom_font.h"
#include "qvtune/qvtune.h"
#include "tests/unit/installer_run_fixture.h"
#include "tools/picture_aspect.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const sim::Rgb Black{0, 0, 0}, White{255, 255, 255};

// Where a dot and a line of the CRTC's counters lie in the raster.
int column_of(const sim::MonitorView& v, int dot) {
    return ((dot - v.hsync_start) % v.htotal + v.htotal) % v.htotal;
}
int row_of(const sim::MonitorView& v, int line) {
    return ((line - v.vsync_start) % v.vtotal + v.vtotal) % v.vtotal;
}

class SimScreenPicture : public InstallerRun {};

// The status is on the screen: the lines of "Status:-" and the options are lit in
// the picture, the rows below them dark. Text mode 3 is re-timed as 640x200 with the
// 8x8 font: a text row is 8 lines.
TEST_F(SimScreenPicture, TheInstallersStatusIsOnTheTextScreen) {
    if (sim::rom_font(8) == nullptr) GTEST_SKIP() << "the card's ROM image is not installed";
    install();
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
    // The status's eleven lines and the blank line before the prompt's place.
    for (int row = 0; row < 11; ++row) EXPECT_GT(lit_in_row(row), 20) << row;
    for (int row = 12; row < 25; ++row) EXPECT_EQ(lit_in_row(row), 0) << row;
}

// 640x200 on the tube: 2.4 lines of the image for each line of the raster, so the
// pattern's circle, 160 dots wide and 66.7 lines high in the raster, is as high as it
// is wide.
TEST_F(SimScreenPicture, TheTubeShapeMakesThePatternsCircleRound) {
    install();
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
