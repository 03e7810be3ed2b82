// quorvel-sim run as a process: the result lines of its first commands, its options,
// and how it refuses bad input (a message naming the line, status 2, no partial line).
#include <gtest/gtest.h>
#include <png.h>
#include <filesystem>
#include <string>
#include <vector>
#include "platform/sim/picture.h"
#include "sim_tool_run.h"

namespace {

TEST(SimTool, FirstCommandsPrintOneResultLineEach) {
    ToolRun r = run_sim_tool("# a session\n"
                             "pll 14138880\n"
                             "\n"
                             "int10 AX=0003   # text mode\n"
                             "monitor\n"
                             "regs\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string pll, int10, monitor, regs, extra;
    std::getline(lines, pll);
    std::getline(lines, int10);
    std::getline(lines, monitor);
    std::getline(lines, regs);
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(pll, "pll K=4 N=79 M=20 achieved=14139025 pllCtrl0=4d4a");
    // The mode set answers AL = 30h for a text mode.
    EXPECT_EQ(int10, "int10 AX=0030 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 BP=0000 DS=0000 ES=0000");
    EXPECT_EQ(monitor, "monitor clock=28322000 hfreq=31468.9 vfreq=70.09 active=720x400 htotal=900 "
                       "vtotal=449 hsync=765-873 vsync=412-414 hpol=- vpol=+ doublescan=no charwidth=9");
    EXPECT_EQ(regs.rfind("regs crtc=5f,4f,50,82,55,81,bf,1f,00,4f,", 0), 0u) << regs;
    EXPECT_NE(regs.find(",a0,00 seq=03,00,03,00,02 misc=67 vgaInit0=00000140"), std::string::npos) << regs;
    EXPECT_NE(regs.find(" vidDesktopOverlayStride="), std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

TEST(SimTool, Int10ReturnsTheRegistersAsTheCallLeftThem) {
    ToolRun r = run_sim_tool("int10 AX=4f02 BX=4111\nint10 AX=4F02 BX=0122 CX=1234 ES=8000 DI=0010\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "int10 AX=004f BX=4111 CX=0000 DX=0000 SI=0000 DI=0000 BP=0000 DS=0000 ES=0000\n"
                     "int10 AX=014f BX=0122 CX=1234 DX=0000 SI=0000 DI=0010 BP=0000 DS=0000 ES=8000\n");
}

TEST(SimTool, BadInputNamesTheLineAndStopsWithStatus2) {
    const char* bad[] = {
        "bogus", "pll", "pll 12x", "pll 2147483648", "pll -", "int10", "int10 BX=0001",
        "int10 AX=10000", "int10 AX=zz", "int10 AX=", "int10 AX=1 AX=2", "int10 QX=1",
        "int10 AX0003", "monitor now", "regs all",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        ToolRun r = run_sim_tool(std::string("pll 0\n") + line + "\nmonitor\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "pll K=8 N=3 M=65 achieved=82603 pllCtrl0=01ff\n");
        EXPECT_NE(r.err.find(":2: "), std::string::npos) << r.err;
    }
}

TEST(SimTool, AMissingFileOrABadOptionIsStatus2) {
    ToolRun missing = run_sim_tool("", "/nonexistent/commands.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent/commands.txt"), std::string::npos);
    for (const char* options : {"--card vga", "--memory 0", "--memory", "--colour", "a b"}) {
        SCOPED_TRACE(options);
        ToolRun r = run_sim_tool("monitor\n", options);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(SimTool, OptionsConfigureThePc) {
    ScratchFile file(".cmd", "int10 AX=4F00 ES=8000\n");
    ToolRun no_vesa = run_sim_tool("", "--no-vesa " + file.path());
    ASSERT_EQ(no_vesa.status, 0) << no_vesa.err;
    EXPECT_EQ(no_vesa.out.rfind("int10 AX=4f00 ", 0), 0u);
    ToolRun no_card = run_sim_tool("regs\n", "--card none --memory 8 --dbcs");
    ASSERT_EQ(no_card.status, 0) << no_card.err;
    EXPECT_EQ(no_card.out.find("vidProcCfg"), std::string::npos);
    ToolRun help = run_sim_tool("", "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"pll CLOCK", "int10 AX=hhhh", "monitor", "regs", "--card"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
}

// The picture is a PNG of the whole raster that libpng reads back: RGB, the raster's
// size, the vertical pulse along the top.
TEST(SimTool, PictureWritesTheRasterAsAPng) {
    ScratchFile png(".png");
    const std::string& file = png.path();
    ToolRun r = run_sim_tool("run\nvbe-set 4122\npicture " + file + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("picture file=" + file + " width=896 height=263\n"), std::string::npos) << r.out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << image.message;
    EXPECT_EQ(image.width, 896u);
    EXPECT_EQ(image.height, 263u);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> dots(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, dots.data(), 0, nullptr));
    EXPECT_EQ(sim::Rgb(dots[0], dots[1], dots[2]), sim::VSyncColour);

    for (const char* line : {"picture", "picture a.png b.png", "picture /nonexistent/folder/p.png"}) {
        SCOPED_TRACE(line);
        ToolRun bad = run_sim_tool(std::string(line) + "\n");
        EXPECT_EQ(bad.status, 2);
        EXPECT_TRUE(bad.out.empty());
        EXPECT_NE(bad.err.find(":1: "), std::string::npos) << bad.err;
    }
}

// The runs' files in the temporary folder are gone once each run has been read.
TEST(SimTool, RunsLeaveNoFilesInTheTemporaryFolder) {
    run_sim_tool("monitor\n");
    run_sim_tool("", "--help");
    {
        ScratchFile file(".cmd", "monitor\n");
        run_sim_tool("", file.path());
    }
    std::string base = ::testing::TempDir() + ScratchFile::scratch_prefix();
    for (const char* suffix : {".in", ".out", ".err", ".cmd"})
        EXPECT_FALSE(std::filesystem::exists(base + suffix)) << base + suffix;
}

}  // namespace
