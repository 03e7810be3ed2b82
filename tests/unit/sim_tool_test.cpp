// quorvel-sim run as a process: the result lines of its first commands, its options,
// and how it refuses bad input (a message naming the line, status 2, no partial line).
#include "platform/sim/picture.h"
#include "sim_tool_run.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>
#include <sstream>
#include <string>
#include <vector>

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
    EXPECT_EQ(int10,
              "int10 AX=0030 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 BP=0000 DS=0000 ES=0000");
    EXPECT_EQ(monitor,
              "monitor clock=28322000 hfreq=31468.9 vfreq=70.09 active=720x400 htotal=900 "
              "vtotal=449 hsync=765-873 vsync=412-414 hpol=- vpol=+ doublescan=no interlace=no "
              "charwidth=9");
    EXPECT_EQ(regs.rfind("regs crtc=5f,4f,50,82,55,81,bf,1f,00,4f,", 0), 0u) << regs;
    EXPECT_NE(regs.find(",a0,00 seq=03,00,03,00,02 misc=67 vgaInit0=00000140"), std::string::npos)
        << regs;
    EXPECT_NE(regs.find(" vidDesktopOverlayStride="), std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

TEST(SimTool, Int10ReturnsTheRegistersAsTheCallLeftThem) {
    ToolRun r =
        run_sim_tool("int10 AX=4f02 BX=4111\nint10 AX=4F02 BX=0122 CX=1234 ES=8000 DI=0010\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "int10 AX=004f BX=4111 CX=0000 DX=0000 SI=0000 DI=0000 BP=0000 DS=0000 ES=0000\n"
              "int10 AX=014f BX=0122 CX=1234 DX=0000 SI=0000 DI=0010 BP=0000 DS=0000 ES=8000\n");
}

TEST(SimTool, BadInputNamesTheLineAndStopsWithStatus2) {
    const char* bad[] = {
        "bogus",
        "pll",
        "pll 12x",
        "pll 2147483648",
        "pll -",
        "int10",
        "int10 BX=0001",
        "int10 AX=10000",
        "int10 AX=zz",
        "int10 AX=",
        "int10 AX=1 AX=2",
        "int10 QX=1",
        "int10 AX0003",
        "monitor now",
        "regs all",
        "timing",
        "timing 320",
        "timing 0 240",
        "timing 320 2049",
        "timing 320x 240",
        "timing 320 240 nosuch",
        "timing 320 240 60 \"15625-15750, 49.50-65.00\"",
        "timing 320 100",
        "timing 320 240 60 pal ntsc",
        "timing 320 240 0",
        "timing 320 240 -60",
        "timing 320 240 200.5",
        "modeline",
        "modeline 6.6 320",
        "modeline 6.639840 320 336 368 424 240 242 245 261 +csync",
        "modeline 6.639840 320 300 368 424 240 242 245 261",
        "monitor generic_15 x",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        ToolRun r = run_sim_tool(std::string("pll 0\n") + line + "\nmonitor\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "pll K=8 N=3 M=65 achieved=82603 pllCtrl0=01ff\n");
        EXPECT_NE(r.err.find(":2: "), std::string::npos) << r.err;
    }
}

// A byte written with out is what in reads back where the register model keeps it:
// the index and data ports of the CRTC and the sequencer, the miscellaneous output
// register written at 3C2h and read at 3CCh, the DAC's colour components in turn. Where
// the hardware keeps a write from a register (CRTC 00h-07h while 11h protects them, as
// after the BIOS's mode set), in reads what was there.
TEST(SimTool, OutThenInReadsTheRegisterBack) {
    struct Case {
        const char* name;
        const char* writes;
        const char* reads;
        const char* expected;
    };
    const Case cases[] = {
        {"the CRTC index", "out 3d4 11\n", "in 3d4\n", "in port=03d4 value=11\n"},
        {"CRTC 11h unprotected", "out 3d4 11\nout 3d5 2c\n", "in 3d5\n", "in port=03d5 value=2c\n"},
        {"CRTC 00h unprotected", "out 3d4 11\nout 3d5 2c\nout 3d4 00\nout 3d5 6b\n", "in 3d5\n",
         "in port=03d5 value=6b\n"},
        {"CRTC 00h protected", "out 3d4 00\nout 3d5 6b\n", "in 3d5\n", "in port=03d5 value=5f\n"},
        {"sequencer 04h", "out 3c4 04\nout 3c5 06\n", "in 3c4\nin 3c5\n",
         "in port=03c4 value=04\nin port=03c5 value=06\n"},
        {"miscellaneous output", "out 3c2 e7\n", "in 3cc\n", "in port=03cc value=e7\n"},
        {"DAC colour 5", "out 3c8 05\nout 3c9 3f\nout 3c9 00\nout 3c9 2a\nout 3c7 05\n",
         "in 3c9\nin 3c9\nin 3c9\n",
         "in port=03c9 value=3f\nin port=03c9 value=00\nin port=03c9 value=2a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun r = run_sim_tool(std::string(c.writes) + c.reads);
        ASSERT_EQ(r.status, 0) << r.err;
        std::string expected = c.expected;
        ASSERT_GE(r.out.size(), expected.size()) << r.out;
        EXPECT_EQ(r.out.substr(r.out.size() - expected.size()), expected);
    }
}

// out and in take a port of at most four hexadecimal digits and out a byte; anything
// else is refused with what was wrong, nothing written.
TEST(SimTool, OutAndInRefuseBadPortsAndValues) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"out", "usage: out PORT VALUE"},
        {"out 3d4", "usage: out PORT VALUE"},
        {"out 3d4 11 22", "usage: out PORT VALUE"},
        {"out 10000 11", "PORT is out of range (at most ffff): 10000"},
        {"out 3g4 11", "PORT is not hexadecimal: \"3g4\""},
        {"out 0x3d4 11", "PORT is not hexadecimal: \"0x3d4\""},
        {"out 3d4 100", "VALUE is out of range (at most ff): 100"},
        {"out 3d4 -1", "VALUE is not hexadecimal: \"-1\""},
        {"in", "usage: in PORT"},
        {"in 3d4 3d5", "usage: in PORT"},
        {"in 12345", "PORT is out of range (at most ffff): 12345"},
        {"in 3d5h", "PORT is not hexadecimal: \"3d5h\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ToolRun r = run_sim_tool(std::string("out 3c2 63\n") + c.line + "\nin 3cc\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "out port=03c2 value=63\n");
        EXPECT_EQ(r.err, std::string("stdin:2: ") + c.message + "\n");
    }
}

// Timings made as QVTUNE makes them, an imported modeline, and what the monitor
// receives once QVTUNE has added a timing and a game sets its mode.
TEST(SimTool, TimingsFromPresetsAndModelinesWithTheirRangeCheck) {
    ToolRun r =
        run_sim_tool("timing 320 240\n"
                     "timing 640 480 59.94 ntsc\n"
                     "timing 384 288 50 \"15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, "
                     "0.192, 1.024, 1, 1, 192, 288, 448, 576\"\n"
                     "modeline \"640x480\" 25.175 640 656 752 800 480 490 492 525 -hsync -vsync\n"
                     "run\n"
                     "qvtune 320 240 /A\n"
                     "vbe-set 412c\n"
                     "monitor generic_15\n"
                     "monitor pal\n"
                     "modeline 320x240 6.639840 320 336 368 424 240 242 245 261 pal\n"
                     "modeline 25.175 640 656 752 800 480 490 492 525 "
                     "15625-31500,49.5-65,2,4.7,8,0.064,0.192,1.024,0,0,192,480,0,0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> kept;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("timing ", 0) == 0 || line.rfind("modeline ", 0) == 0 ||
            line.rfind("monitor ", 0) == 0)
            kept.push_back(line);
    ASSERT_EQ(kept.size(), 8u) << r.out;
    // The monitor as the modeline's last word.
    EXPECT_NE(kept[6].find(" range=out record=-# 424 320 "), std::string::npos) << kept[6];
    EXPECT_NE(kept[7].find(" range=ok record=-# 800 640 "), std::string::npos) << kept[7];
    EXPECT_EQ(kept[0], "timing clock=6639395 hfreq=15659.0 vfreq=60.00 interlace=no range=ok "
                       "record=-# 424 320 320 "
                       "336 368 416 261 240 240 242 245 260 1 1 0 0 0 6639395 15658 5999");
    EXPECT_EQ(kept[1], "timing clock=12208651 hfreq=15732.8 vfreq=59.93 interlace=yes range=ok "
                       "record=-# 776 640 640 "
                       "664 720 768 262 240 240 243 246 261 1 1 0 1 0 12208651 15732 5993");
    EXPECT_EQ(kept[2].rfind("timing clock=", 0), 0u);
    EXPECT_NE(kept[2].find(" interlace=no range=ok record=-# "), std::string::npos) << kept[2];
    EXPECT_NE(kept[2].find(" 0 0 0 0 0 "), std::string::npos) << "positive syncs: " << kept[2];
    EXPECT_EQ(kept[3], "modeline clock=25175816 hfreq=31469.8 vfreq=59.94 interlace=no range=out "
                       "record=-# 800 640 "
                       "640 656 752 792 525 480 480 490 492 524 1 1 0 0 0 25175816 31469 5994");
    // The generated 320x240 as the card sends it: 424 x 261 at the synthesiser's
    // setting, which the card's 14.31818 MHz crystal makes 13 ppm faster than the
    // 14.318 MHz the search assumes.
    EXPECT_EQ(kept[4].rfind("monitor clock=6639479 ", 0), 0u) << kept[4];
    EXPECT_NE(kept[4].find(
                  " hfreq=15659.1 vfreq=60.00 active=320x240 htotal=424 vtotal=261 hsync=336-368 "
                  "vsync=242-245 "),
              std::string::npos)
        << kept[4];
    EXPECT_EQ(kept[4].substr(kept[4].size() - 9), " range=ok");
    EXPECT_EQ(kept[5].substr(kept[5].size() - 10), " range=out");
}

// A picture of one character: QVTUNE reports it in range, and the monitor gets the
// line of 5 characters it reported, in range too (not a line wrapped past the
// CRTC's count at 121 Hz).
TEST(SimTool, TheNarrowestPictureReachesTheMonitorAsQvtuneReportsIt) {
    ToolRun r = run_sim_tool("run\n"
                             "qvtune 8 240 /A\n"
                             "vbe-set 132\n"
                             "monitor generic_15\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("line rate 15660.3 Hz, frame rate 60.00 Hz, progressive, dot clock "
                         "626412 Hz\nThe monitor takes 15625.0-15750.0 Hz and 49.50-65.00 Hz "
                         "(0.5% either way): in range.\n"
                         "QUORVEL -# 40 8 8 16 24 32 261 240 240 242 245 260 "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nmonitor clock=626420 hfreq=15660.5 vfreq=60.00 active=8x240 htotal=40 "
                         "vtotal=261 hsync=16-24 vsync=242-245 "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(" range=ok\n"), std::string::npos) << r.out;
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
    EXPECT_NE(r.out.find("picture file=" + file + " width=896 height=263\n"), std::string::npos)
        << r.out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << image.message;
    EXPECT_EQ(image.width, 896u);
    EXPECT_EQ(image.height, 263u);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> dots(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, dots.data(), 0, nullptr));
    EXPECT_EQ((sim::Rgb{dots[0], dots[1], dots[2]}), sim::VSyncColour);

    for (const char* line :
         {"picture", "picture a.png b.png", "picture /nonexistent/folder/p.png"}) {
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

// pattern runs QVTUNE /T with the named keys, takes the pictures where the script
// says, and reports the resident copy's settings after it.
TEST(SimTool, PatternRunsTheTestPatternWithAKeyScript) {
    ScratchFile before_png("_before.png"), after_png("_after.png");
    const std::string &before = before_png.path(), &after = after_png.path();
    ToolRun r = run_sim_tool("run\npattern 122 picture=" + before +
                             " right right up ! 1 picture=" + after + " enter\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\aQUORVEL -x-9 -y1 /11\npattern exit=0 center_x=-9 center_y=1 "
                         "sync_delay=1 disp_delay=0\n"),
              std::string::npos)
        << r.out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, after.c_str())) << image.message;
    EXPECT_EQ(image.width, 896u);
    png_image_free(&image);
    EXPECT_NE(before_png.text(), after_png.text());

    ToolRun none = run_sim_tool("pattern esc\n");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "No resident QUORVEL found: run QUORVEL first.\npattern exit=1\n");
    for (const char* line :
         {"pattern sideways", "pattern 122 picture=/nonexistent/folder/p.png esc"}) {
        SCOPED_TRACE(line);
        ToolRun bad = run_sim_tool(std::string("run\n") + line + "\n");
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.find(":2: "), std::string::npos) << bad.err;
    }
}

}  // namespace
