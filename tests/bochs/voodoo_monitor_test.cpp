// The monitor option on Bochs's 80-bit x87 and its models of the cards: QUORVEL -rpal
// makes the table for a PAL television as the host build makes it (its mode list is
// the host's), and the card then sends the PAL timings: a game's 640x240 mode and the
// VGA modes 03h and 13h, each at 15.6 kHz and 50 Hz from the set on.
#include "platform/sim/pc.h"
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

// What the same runs print on the simulated PC, run by the host build.
std::string host_output(const std::vector<std::vector<std::string>>& runs) {
    sim::Pc pc;
    std::string printed;
    for (const auto& words : runs) {
        pc.console().clear();
        pc.push_keys(std::string(32, ' '));
        pc.run_program(words);
        printed += pc.console();
    }
    return printed;
}

class VoodooMonitor : public VoodooRun {};

TEST_P(VoodooMonitor, APalTelevisionGetsTheTimingsMadeForIt) {
    auto r = run("monitor", {"QUORVEL -rpal", "QUORVEL -l",
                             "QCLIENT set 4128 card set 3 vga set 13 vga"});
    std::string list = host_output({{"-rpal"}, {"-l"}});
    size_t list_start = list.find("Modes made for the monitor pal\n");
    ASSERT_NE(list_start, std::string::npos) << list;
    std::string table = list.substr(list_start, list.find("Status:-", list_start) - list_start);
    EXPECT_NE(r.Console.find(table), std::string::npos) << "Bochs's console:\n" << r.Console;

    EXPECT_EQ(bochs::hex(bochs::client_readings(r.Console, "set 4128"), "set.ax"), 0x004Fu);
    for (const char* section : {"[set 4128]", "[set 3]", "[set 13]"}) {
        SCOPED_TRACE(section);
        expect_bochs_rates(bochs::log_section(r.Log, section), "15.6", 50);
    }
}

// While the television is declared, the card's own 48.4 kHz modes are withheld until
// -o brings them back, and the status screens that -e, -v and -u leave keep its 15.6 kHz
// and 50 Hz.
TEST_P(VoodooMonitor, NothingOutsideItsRangeReachesTheTelevision) {
    auto r = run("monitor_range",
                 {"QUORVEL -rpal", "QCLIENT vbe info 105 set 4117", "QUORVEL -o", "QCLIENT vbe",
                  "QUORVEL -o", "QUORVEL -e", "QUORVEL -e", "QUORVEL -v", "QUORVEL -v",
                  "QUORVEL -u"});
    auto withheld = bochs::client_readings(r.Console, "vbe");
    EXPECT_EQ(withheld["vbe.modes"].substr(0, 10), "0122 0123 ") << withheld["vbe.modes"];
    EXPECT_EQ(withheld["vbe.modes"].find("0105"), std::string::npos);
    EXPECT_EQ(withheld["vbe.modes"].find("0117"), std::string::npos);
    EXPECT_EQ(bochs::hex(bochs::client_readings(r.Console, "info 105"), "info.status"), 0x014Fu);
    EXPECT_EQ(bochs::hex(bochs::client_readings(r.Console, "set 4117"), "set.ax"), 0x014Fu);
    EXPECT_EQ(bochs::client_readings(r.Console, "vbe", 1)["vbe.modes"].substr(0, 10),
              "0105 0117 ");
    for (const char* step : {"> QUORVEL.COM -e", "> QUORVEL.COM -v", "> QUORVEL.COM -u"}) {
        SCOPED_TRACE(step);
        expect_bochs_rates(bochs::log_section(r.Log, step), "15.6", 50);
    }
    const std::string kept = "The screen keeps its 15 kHz timing until the next mode set, which "
                             "gets the card's own timing.\n";
    size_t count = 0;
    for (size_t at = r.Console.find(kept); at != std::string::npos; at = r.Console.find(kept, at + 1))
        ++count;
    EXPECT_EQ(count, 3u) << "-e and -v turning off, and -u:\n" << r.Console;
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooMonitor,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
