// The tests' DOS-compatible loader on Bochs, proven with the tests' client: console
// output and key input through DOS, the DBCS query, the memory control block chain,
// and a program that stays resident and is found and removed by later programs.
#include "harness/bochs_run.h"
#include "harness/guest_report.h"
#include <gtest/gtest.h>

namespace {

using bochs::client_readings;
using bochs::hex;

bochs::RunResult run(const std::string& name, const std::vector<std::string>& commands,
                     const std::string& keys = "") {
    bochs::RunSetup setup;
    setup.Programs = {{"QCLIENT.COM", bochs::read_binary(BOCHS_CLIENT_COM)}};
    setup.Commands = commands;
    setup.Keys = keys;
    bochs::RunResult result = bochs::run_bochs(name, setup);
    EXPECT_TRUE(result.EndedCleanly) << result.ExitStatus << " " << result.Directory;
    EXPECT_TRUE(result.LoaderEnded) << result.Console;
    return result;
}

TEST(Loader, ProgramPrintsThroughDosAndEndsWithItsExitCode) {
    auto r = run("loader_print", {"QCLIENT print exit 7", "QCLIENT"});
    auto print = client_readings(r.Console, "print");
    EXPECT_EQ(print["print.02"], "ok");
    EXPECT_EQ(print["print.09"], "ok");
    EXPECT_EQ(print["print.40"], "ok");
    EXPECT_NE(r.Console.find("> QCLIENT.COM print exit 7\n"), std::string::npos) << r.Console;
    EXPECT_NE(r.Console.find("< exit=07\n> QCLIENT.COM\n< exit=00\n"), std::string::npos)
        << r.Console;
}

TEST(Loader, KeysComeFromTheScriptThenCarriageReturnsAndDbcsTableIsEmpty) {
    auto r = run("loader_keys", {"QCLIENT keys 4 dbcs"}, "ab\x1b");
    EXPECT_EQ(client_readings(r.Console, "keys 4")["keys"], "61 62 1B 0D");
    auto dbcs = client_readings(r.Console, "dbcs");
    EXPECT_EQ(hex(dbcs, "dbcs.status"), 0u);
    EXPECT_NE(dbcs["dbcs.table"], "0000:0000");
    EXPECT_EQ(hex(dbcs, "dbcs.first"), 0u);
}

// As DOS makes it: system blocks, the shell's PSP, then each program's environment
// and the program itself in the largest free block, the last one; every block
// starts right after the one before it.
TEST(Loader, ProgramGetsEnvironmentAndAllFreeMemoryInAChainAsDosMakesIt) {
    auto r = run("loader_chain", {"QCLIENT arena largest"});
    std::vector<bochs::ArenaBlock> chain = bochs::arena_blocks(r.Console, 0);
    ASSERT_EQ(chain.size(), 4u) << r.Console;
    EXPECT_EQ(chain[0].Owner, 8u);
    EXPECT_EQ(chain[1].Owner, chain[1].Segment + 1u);
    EXPECT_EQ(chain[1].Name, "COMMAND");
    uint16_t psp = chain[3].Segment + 1;
    EXPECT_EQ(chain[2].Owner, psp);
    EXPECT_EQ(chain[3].Owner, psp);
    EXPECT_EQ(chain[3].Name, "QCLIENT");
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        EXPECT_EQ(chain[i].Signature, 'M');
        EXPECT_EQ(chain[i + 1].Segment, chain[i].Segment + chain[i].Size + 1u);
    }
    EXPECT_EQ(chain[3].Signature, 'Z');
    EXPECT_EQ(chain[3].Segment + chain[3].Size + 1u, 639u * 64);
    EXPECT_EQ(hex(client_readings(r.Console, "arena"), "arena.scan"), chain[1].Segment);
    auto largest = client_readings(r.Console, "largest");
    EXPECT_EQ(largest["largest"], "error 0008");
    EXPECT_EQ(hex(largest, "largest.paragraphs"), 0u);
}

TEST(Loader, ResidentProgramIsFoundByALaterOneAndRemovedWithoutALeak) {
    auto r = run("loader_resident", {"QCLIENT arena", "QCLIENT stay", "QCLIENT find arena",
                                     "QCLIENT remove find arena"});
    EXPECT_NE(r.Console.find("< exit=01 resident\n"), std::string::npos) << r.Console;
    uint32_t kept = hex(client_readings(r.Console, "stay"), "stay.paragraphs");
    std::vector<bochs::ArenaBlock> before = bochs::arena_blocks(r.Console, 0);
    std::vector<bochs::ArenaBlock> resident = bochs::arena_blocks(r.Console, 1);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(resident.size(), 6u) << r.Console;
    uint16_t psp = resident[3].Segment + 1;
    EXPECT_EQ(resident[3].Owner, psp);
    EXPECT_EQ(resident[3].Size, kept);
    EXPECT_EQ(resident[2].Owner, psp);
    auto find = client_readings(r.Console, "find");
    EXPECT_EQ(hex(find, "find.answer"), 0x5154u);
    EXPECT_EQ(hex(find, "find.segment"), psp);
    auto removed = client_readings(r.Console, "remove");
    EXPECT_EQ(removed["remove.environment"].substr(0, 2), "ok");
    EXPECT_EQ(removed["remove.program"].substr(0, 2), "ok");
    EXPECT_EQ(client_readings(r.Console, "find", 1)["find.vector"], "0000:0000");
    // The freed blocks have merged into one free block in front of the last program.
    std::vector<bochs::ArenaBlock> after = bochs::arena_blocks(r.Console, 2);
    ASSERT_EQ(after.size(), 5u) << r.Console;
    EXPECT_EQ(after[2].Owner, 0u);
    EXPECT_EQ(after[3].Segment, after[2].Segment + after[2].Size + 1u);
}

}  // namespace
