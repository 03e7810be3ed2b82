// The tests' DOS-compatible loader on Bochs, proven with the probe client: console
// output and key input through DOS, the DBCS query, the memory control block chain,
// and a program that stays resident and is found and removed by later programs.
#include <gtest/gtest.h>
#include <sstream>
#include "harness/bochs_run.h"
#include "harness/guest_report.h"

namespace {

using bochs::hex;
using bochs::probe_readings;

bochs::RunResult run(const std::string& name, const std::vector<std::string>& commands, const std::string& keys = "") {
    bochs::RunSpec spec;
    spec.Programs = {{"PROBE.COM", bochs::read_binary(BOCHS_PROBE_COM)}};
    spec.Commands = commands;
    spec.Keys = keys;
    bochs::RunResult result = bochs::run_bochs(name, spec);
    EXPECT_TRUE(result.EndedCleanly) << result.ExitStatus << " " << result.Directory;
    EXPECT_TRUE(result.LoaderEnded) << result.Console;
    return result;
}

struct Block {
    uint16_t Segment;
    char Signature;
    uint16_t Owner;
    uint16_t Size;
    std::string Name;
};

// The "arena=SEGMENT SIGNATURE OWNER SIZE NAME" lines of one probe arena step.
std::vector<Block> arena(const std::string& console, int occurrence) {
    std::istringstream in(console);
    std::string line, header = "[probe arena]";
    std::vector<Block> blocks;
    int seen = -1;
    while (std::getline(in, line)) {
        if (line == header) {
            ++seen;
            continue;
        }
        if (seen != occurrence) continue;
        if (line.rfind("arena=", 0) != 0) {
            if (line.rfind("arena.", 0) == 0) continue;
            break;
        }
        std::istringstream fields(line.substr(6));
        Block b;
        fields >> std::hex >> b.Segment >> b.Signature >> b.Owner >> b.Size >> b.Name;
        blocks.push_back(b);
    }
    return blocks;
}

TEST(Loader, ProgramPrintsThroughDosAndEndsWithItsExitCode) {
    auto r = run("loader_print", {"PROBE print exit=7", "PROBE"});
    auto print = probe_readings(r.Console, "print");
    EXPECT_EQ(print["print.02"], "ok");
    EXPECT_EQ(print["print.09"], "ok");
    EXPECT_EQ(print["print.40"], "ok");
    EXPECT_NE(r.Console.find("> PROBE.COM print exit=7\n"), std::string::npos) << r.Console;
    EXPECT_NE(r.Console.find("< exit=07\n> PROBE.COM\n< exit=00\n"), std::string::npos) << r.Console;
}

TEST(Loader, KeysComeFromTheScriptThenCarriageReturnsAndDbcsTableIsEmpty) {
    auto r = run("loader_keys", {"PROBE keys=4 dbcs"}, "ab\x1b");
    EXPECT_EQ(probe_readings(r.Console, "keys=4")["keys"], "61 62 1B 0D");
    auto dbcs = probe_readings(r.Console, "dbcs");
    EXPECT_EQ(hex(dbcs, "dbcs.status"), 0u);
    EXPECT_NE(dbcs["dbcs.table"], "0000:0000");
    EXPECT_EQ(hex(dbcs, "dbcs.first"), 0u);
}

// As DOS makes it: system blocks, the shell's PSP, then each program's environment
// and the program itself in the largest free block, the last one; every block
// starts right after the one before it.
TEST(Loader, ProgramGetsEnvironmentAndAllFreeMemoryInAChainAsDosMakesIt) {
    auto r = run("loader_chain", {"PROBE arena largest"});
    std::vector<Block> chain = arena(r.Console, 0);
    ASSERT_EQ(chain.size(), 4u) << r.Console;
    EXPECT_EQ(chain[0].Owner, 8u);
    EXPECT_EQ(chain[1].Owner, chain[1].Segment + 1u);
    EXPECT_EQ(chain[1].Name, "COMMAND");
    uint16_t psp = chain[3].Segment + 1;
    EXPECT_EQ(chain[2].Owner, psp);
    EXPECT_EQ(chain[3].Owner, psp);
    EXPECT_EQ(chain[3].Name, "PROBE");
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        EXPECT_EQ(chain[i].Signature, 'M');
        EXPECT_EQ(chain[i + 1].Segment, chain[i].Segment + chain[i].Size + 1u);
    }
    EXPECT_EQ(chain[3].Signature, 'Z');
    EXPECT_EQ(chain[3].Segment + chain[3].Size + 1u, 639u * 64);
    EXPECT_EQ(hex(probe_readings(r.Console, "arena"), "arena.scan"), chain[1].Segment);
    auto largest = probe_readings(r.Console, "largest");
    EXPECT_EQ(largest["largest"], "error 0008");
    EXPECT_EQ(hex(largest, "largest.paragraphs"), 0u);
}

TEST(Loader, ResidentProgramIsFoundByALaterOneAndRemovedWithoutALeak) {
    auto r = run("loader_resident",
                 {"PROBE arena", "PROBE stay", "PROBE find arena", "PROBE remove find arena"});
    EXPECT_NE(r.Console.find("< exit=01 resident\n"), std::string::npos) << r.Console;
    uint32_t kept = hex(probe_readings(r.Console, "stay"), "stay.paragraphs");
    std::vector<Block> before = arena(r.Console, 0);
    std::vector<Block> resident = arena(r.Console, 1);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(resident.size(), 6u) << r.Console;
    uint16_t psp = resident[3].Segment + 1;
    EXPECT_EQ(resident[3].Owner, psp);
    EXPECT_EQ(resident[3].Size, kept);
    EXPECT_EQ(resident[2].Owner, psp);
    auto find = probe_readings(r.Console, "find");
    EXPECT_EQ(hex(find, "find.answer"), 0x5154u);
    EXPECT_EQ(hex(find, "find.segment"), psp);
    auto removed = probe_readings(r.Console, "remove");
    EXPECT_EQ(removed["remove.environment"].substr(0, 2), "ok");
    EXPECT_EQ(removed["remove.program"].substr(0, 2), "ok");
    EXPECT_EQ(probe_readings(r.Console, "find", 1)["find.vector"], "0000:0000");
    // The freed blocks have merged into one free block in front of the last program.
    std::vector<Block> after = arena(r.Console, 2);
    ASSERT_EQ(after.size(), 5u) << r.Console;
    EXPECT_EQ(after[2].Owner, 0u);
    EXPECT_EQ(after[3].Segment, after[2].Segment + after[2].Size + 1u);
}

}  // namespace
