// How quorvel-sim is started: the options that configure the simulated PC, a file of
// commands in place of standard input, and the status of a bad start; and the files
// the runs pass through, gone once each run has been read.
#include "sim_tool_run.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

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
