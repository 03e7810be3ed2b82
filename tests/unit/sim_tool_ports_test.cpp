// quorvel-sim's out and in: a byte written is read back where the register model keeps
// it, and bad ports and values are refused.
#include "sim_tool_run.h"
#include <gtest/gtest.h>
#include <string>

namespace {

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

}  // namespace
