// quorvel-sim run as a process: the result lines of its first commands, and how it
// refuses bad input (a message naming the line, status 2, no partial line).
#include "sim_tool_run.h"
#include <gtest/gtest.h>
#include <sstream>
#include <string>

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

}  // namespace
