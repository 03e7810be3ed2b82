// quorvel-sim's program commands, run as a process: the program started with a
// command line, the VBE and mode-set calls that games make, and timer ticks.
#include "sim_tool_run.h"
#include "tests/expected/expected_text.h"
#include <gtest/gtest.h>
#include <string>

namespace {

const char CardModes[] = "modes=100,101,103,105,107,18a,18b,111,112,114,115,117,118,11a,11b";
const char SystemModes[] =
    "modes=105,117,122,123,124,125,126,127,128,129,12a,12b,12c,12d,12e,12f,130,131";

TEST(SimProgramCommands, ASessionWithTheResidentProgram) {
    ToolRun r = run_sim_tool("vbe-info\n"
                             "run -x-4\n"
                             "vbe-info\n"
                             "vbe-mode 122\n"
                             "vbe-mode 131\n"
                             "vbe-mode 1ff\n"
                             "vbe-set 4122\n"
                             "monitor\n"
                             "set-mode 13\n"
                             "tick 5\n"
                             "tick\n"
                             "run -u\n"
                             "vbe-info\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expected = std::string("vbe-info AX=004f TotalMemory=256 ") + CardModes + "\n" +
                           expected_text::status({{"center_x", "-4"}}) +
                           "run exit=1 resident=yes\n"
                           "vbe-info AX=004f TotalMemory=256 " +
                           SystemModes + "\n" +
                           "vbe-mode AX=004f X=640 Y=200 bpp=8 BytesPerScanLine=640 pages=63 "
                           "LinBytesPerScanLine=640 BnkNumberOfPages=63 LinNumberOfPages=63\n"
                           "vbe-mode AX=004f X=256 Y=240 bpp=16 BytesPerScanLine=512 pages=63 "
                           "LinBytesPerScanLine=512 BnkNumberOfPages=63 LinNumberOfPages=63\n"
                           "vbe-mode AX=014f\n"
                           "vbe-set AX=004f BX=4101\n";
    ASSERT_EQ(r.out.substr(0, expected.size()), expected);
    std::istringstream rest(r.out.substr(expected.size()));
    std::string monitor, set_mode, tick5, tick1, restored_video, restored_timer,
        restored_multiplex, unloaded, info;
    for (std::string* line : {&monitor, &set_mode, &tick5, &tick1, &restored_video,
                              &restored_timer, &restored_multiplex, &unloaded, &info})
        std::getline(rest, *line);
    EXPECT_EQ(monitor.find("monitor clock=14139"), 0u) << monitor;
    EXPECT_NE(monitor.find(" hfreq=15780.4 vfreq=60.00 active=640x200 "), std::string::npos)
        << monitor;
    EXPECT_EQ(set_mode, "set-mode AX=0020");  // the BIOS's answer for a graphics mode
    EXPECT_EQ(tick5, "tick count=5");
    EXPECT_EQ(tick1, "tick count=1");
    EXPECT_EQ(restored_video, "Restored old Int 0x10 at (C000:0A2C)");
    EXPECT_EQ(restored_timer, "Restored old Int  0x8 at (F000:FEA5)");
    EXPECT_EQ(restored_multiplex, "Restored old Int 0x2D at (F000:FF53)");
    EXPECT_EQ(unloaded, "run exit=0 resident=no");
    EXPECT_EQ(info, std::string("vbe-info AX=004f TotalMemory=256 ") + CardModes);
}

TEST(SimProgramCommands, ReportsRunWithoutAnyoneAtTheKeyboard) {
    ToolRun r = run_sim_tool("run -l -i -h\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nFree space left for 19 modes\nLast ModeX Mode Information\n"),
              std::string::npos);
    EXPECT_TRUE(r.out.ends_with("Vert HZ...... 0\n" + expected_text::usage() +
                                "run exit=0 resident=no\n"));
}

TEST(SimProgramCommands, TheMachineOptionsShapeWhatTheProgramFinds) {
    EXPECT_EQ(run_sim_tool("run\nvbe-info\nvbe-set 4122\n", "--no-vesa").out,
              "run exit=0 resident=no\nvbe-info AX=4f00\nvbe-set AX=4f02 BX=4122\n");
    EXPECT_EQ(run_sim_tool("run\n", "--card none").out,
              "No Voodoo3/Banshee found!\nrun exit=0 resident=no\n");
    ToolRun banshee = run_sim_tool("run\nvbe-info\n", "--card banshee --memory 8");
    EXPECT_NE(banshee.out.find("\t video memory = 8 MB\n"), std::string::npos);
    EXPECT_NE(banshee.out.find("vbe-info AX=004f TotalMemory=128 "), std::string::npos);
    // A DBCS DOS lets -d re-time text mode 3 as the 640x476 picture: 238 lines per field.
    ToolRun dbcs = run_sim_tool("run -d\nset-mode 3\nmonitor\n", "--dbcs");
    EXPECT_NE(dbcs.out.find(" active=640x238 htotal=864 vtotal=263 "), std::string::npos)
        << dbcs.out;
}

TEST(SimProgramCommands, AUserTimingRecordStaysOnTheRunLine) {
    ToolRun r = run_sim_tool("run -x8 -# 664 512 512 560 608 656 262 224 224 234 236 261 1 1 0 0 0 "
                             "10454736 15745 6009   # a 512x224 timing\n"
                             "vbe-set 4132\n"
                             "monitor\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\t center_x = 8\n"), std::string::npos);
    EXPECT_NE(r.out.find("run exit=1 resident=yes\nvbe-set AX=004f BX=4101\n"), std::string::npos);
    EXPECT_NE(r.out.find(" active=512x224 htotal=664 vtotal=262 "), std::string::npos) << r.out;
}

TEST(SimProgramCommands, ARefusedCommandLineEndsTheRunWithoutInstalling) {
    ToolRun r = run_sim_tool("run -x 5\nvbe-info\n");
    EXPECT_EQ(r.out, std::string("Invalid command line option\nrun exit=0 resident=no\n") +
                         "vbe-info AX=004f TotalMemory=256 " + CardModes + "\n");
}

TEST(SimProgramCommands, BadArgumentsNameTheLine) {
    const char* const bad[] = {"tick x",     "tick 1 2",     "vbe-mode",
                               "vbe-set 1g", "set-mode 100", "vbe-info 1"};
    for (const char* command : bad) {
        ToolRun r = run_sim_tool(std::string("tick\n") + command + "\n");
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_EQ(r.out, "tick count=1\n") << command;
        EXPECT_EQ(r.err.find("stdin:2: "), 0u) << command << ": " << r.err;
    }
}

}  // namespace
