// The resident copy found wherever it is, on the emulated card: with HOOK10 on top of
// INT 10h a reconfiguring run, -i, -l and QVTUNE /A reach the copy through the
// multiplex interrupt and no second copy is installed; -u is refused until HOOK10 is
// unloaded, then every vector and block comes back. A second multiplex program of the
// tests' own keeps its number beside QUORVEL, loaded before it and after it.
#include "tests/expected/expected_text.h"
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;

class VoodooMultiplex : public VoodooRun {
protected:
    std::vector<bochs::FloppyFile> others() {
        return {{"HOOK10.COM", bochs::read_binary(BOCHS_HOOK10_COM)},
                {"AMISPEER.COM", bochs::read_binary(BOCHS_AMISPEER_COM)}};
    }

    static int quorvel_blocks(const std::string& console, int occurrence) {
        int count = 0;
        for (const bochs::ArenaBlock& block : bochs::arena_blocks(console, occurrence))
            count += block.Name == "QUORVEL" ? 1 : 0;
        return count;
    }

    static void expect_in(const std::string& console, const std::string& text) {
        EXPECT_NE(console.find(text), std::string::npos) << text << "\n" << console;
    }
};

constexpr char QuorvelEntry[] = "00 0100 Quorvel QUORVEL  15 kHz modes for Voodoo3/Banshee";

TEST_P(VoodooMultiplex, ACopyUnderAnotherVideoHookIsFoundAndUnloadedOnceItIsOnTop) {
    auto r = run("multiplex",
                 {"QCLIENT vectors arena", "QUORVEL", "HOOK10", "QUORVEL -x4",
                  "QCLIENT set 13 ticks 8", "QUORVEL -i", "QUORVEL -l", "QVTUNE 320 240 /A",
                  "QUORVEL -l", "QCLIENT multiplex", "QUORVEL -u", "QCLIENT arena", "HOOK10 U",
                  "QUORVEL -u", "QCLIENT vectors arena"},
                 others());
    const std::string& c = r.Console;
    expect_in(c, "> QUORVEL.COM -x4\n" + expected_text::status({{"center_x", "4"}}));
    expect_in(c, "> QUORVEL.COM -i\nLast ModeX Mode Information\nActual Width. 640\n");
    expect_in(c, "Quorvel mode 12c [320 x 240 8]\nHorz HZ...... 15658\n");
    auto found = client_readings(c, "multiplex");
    EXPECT_EQ(found["multiplex"], QuorvelEntry);
    EXPECT_EQ(found["multiplex.00.hooks"], "08 10 2D");
    EXPECT_EQ(found["multiplex.00.shared"], "08 10 2D");
    expect_in(c, "> QUORVEL.COM -u\nUnable to unload: another program has hooked the interrupt "
                 "vectors.\nINT 10h is taken over by a program loaded later: unload that "
                 "program first.\n");
    EXPECT_EQ(quorvel_blocks(c, 1), 1);

    auto before = client_readings(c, "vectors", 0);
    expect_in(c, "> QUORVEL.COM -u\nRestored old Int 0x10 at (" + before["vector.10"] +
                     ")\nRestored old Int  0x8 at (" + before["vector.08"] +
                     ")\nRestored old Int 0x2D at (" + before["vector.2D"] + ")\n");
    EXPECT_EQ(client_readings(c, "vectors", 1), before);
    EXPECT_EQ(client_readings(c, "arena", 2), client_readings(c, "arena", 0));
    EXPECT_EQ(quorvel_blocks(c, 2), 0);
}

TEST_P(VoodooMultiplex, AnotherMultiplexProgramKeepsItsNumberBeforeAndAfter) {
    const std::string peer = "0100 Tests   AMISPEER a second multiplex program of the tests";
    const std::string quorvel = "0100 Quorvel QUORVEL  15 kHz modes for Voodoo3/Banshee";
    auto before = run("multiplex_before", {"AMISPEER", "QUORVEL", "QCLIENT multiplex"}, others());
    expect_in(before.Console, "[multiplex]\nmultiplex=00 " + peer +
                                  "\nmultiplex.00.hooks=2D\nmultiplex.00.shared=2D\nmultiplex=01 " +
                                  quorvel +
                                  "\nmultiplex.01.hooks=08 10 2D\nmultiplex.01.shared=08 10 2D\n");

    // Loaded after QUORVEL, the other program takes the next number and chains 00 on.
    auto after = run("multiplex_after",
                     {"QUORVEL", "AMISPEER", "AMISPEER", "QCLIENT multiplex", "QUORVEL -x4",
                      "QCLIENT arena"},
                     others());
    expect_in(after.Console, "> AMISPEER.COM\nmultiplex program already installed\n");
    expect_in(after.Console, "[multiplex]\nmultiplex=00 " + quorvel +
                                 "\nmultiplex.00.hooks=08 10 2D\nmultiplex.00.shared=08 10 2D\nmultiplex=01 " +
                                 peer + "\nmultiplex.01.hooks=2D\nmultiplex.01.shared=2D\n");
    expect_in(after.Console,
              "> QUORVEL.COM -x4\n" + expected_text::status({{"center_x", "4"}}));
    EXPECT_EQ(quorvel_blocks(after.Console, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooMultiplex,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
