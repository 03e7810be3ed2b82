// QVTUNE.COM on Bochs's 80-bit x87 and its models of the cards: the 320x240 it
// generates for generic_15 prints as the host build prints it, goes into the resident
// QUORVEL with /A, and when a game sets the mode the card sends the generated timing:
// the CRTC holds its values, the synthesiser its setting, and Bochs derives from the
// registers the line and frame rates that the generated clock gives.
#include "hw/pll.h"
#include "platform/sim/pc.h"
#include "qvtune/qvtune.h"
#include "voodoo_fixture.h"
#include <cstdio>

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

// Bochs's models run the synthesiser from a 14.31818 MHz crystal.
constexpr double BochsReferenceHz = 14318180;

// What the same QVTUNE command prints on the simulated PC, run by the host build,
// with a resident QUORVEL or without one.
std::string host_output(const std::vector<std::string>& words, bool resident = true) {
    sim::Pc pc;
    if (resident) pc.run_program({});
    pc.console().clear();
    pc.run_program(words, qvtune_main);
    return pc.console();
}

class VoodooQvtune : public VoodooRun {};

TEST_P(VoodooQvtune, AGeneratedTimingAddedWithQvtuneReachesTheMonitor) {
    auto r = run("qvtune", {"QUORVEL", "QVTUNE 320 240 /A", "QCLIENT set 412C card vga"});
    std::string expected = host_output({"320", "240", "/A"});
    ASSERT_NE(
        expected.find("QUORVEL -# 424 320 320 336 368 416 261 240 240 242 245 260 1 1 0 0 0 "),
        std::string::npos)
        << expected;
    EXPECT_NE(r.Console.find(expected), std::string::npos) << r.Console;

    auto set = client_readings(r.Console, "set 412C");
    EXPECT_EQ(hex(set, "set.ax"), 0x004Fu);
    // 6639840 Hz, the clock the generator asked for: the setting nearest to it.
    PllSetting setting{};
    pll_search(6639840, setting);
    auto card = client_readings(r.Console, "card");
    EXPECT_EQ(hex(card, PllCtrl0), pll_control_value(setting));
    EXPECT_EQ(hex(card, VidScreenSize), 320u | 240u << 12);
    auto vga = client_readings(r.Console, "vga");
    EXPECT_EQ(hex(vga, "vga.misc") & (MiscClockSelect | MiscNegativeSyncs),
              MiscPllClock | MiscNegativeSyncs);
    // HTotal 424, HDispEnd 320, syncs 336 to 368 (the blanking starts there) and
    // HBlankEnd 416; VTotal 261, VDispEnd 240, VSyncStart 242, VSyncEnd 245, VBlankEnd 260.
    expect_crtc(vga, {{0x00, 0x30},
                      {0x01, 0x27},
                      {0x02, 0x2A},
                      {0x03, 0x94},
                      {0x04, 0x2A},
                      {0x05, 0x8E},
                      {0x06, 0x03},
                      {0x10, 0xF2},
                      {0x12, 0xEF},
                      {0x15, 0xF0},
                      {0x16, 0x04}});
    EXPECT_EQ(hex(vga, crtc(0x11)) & 0x0F, 245u & 0x0F);

    double clock = BochsReferenceHz * setting.N / (setting.M * setting.K);
    double line = clock / 424;
    char mhz[16], khz[16];
    std::snprintf(mhz, sizeof mhz, "%.3f", clock / 1e6);
    std::snprintf(khz, sizeof khz, "%.1f", line / 1e3);
    auto section = bochs::log_section(r.Log, "[set 412C]");
    expect_bochs_view(section, {mhz, khz, int(line / 261)});
    EXPECT_EQ(std::string(mhz), "6.639");
    EXPECT_EQ(std::string(khz), "15.7");
}

// The generator's arithmetic on a real 80-bit x87, for presets and sizes that take
// each of its paths (interlace, a slowed frame, a clamped or doubled refresh, a
// rounded width, a single-precision refresh): bit for bit the host build's, as the
// printed clocks, rates and records show.
TEST_P(VoodooQvtune, TheX87GivesTheHostBuildsTimings) {
    const std::vector<std::vector<std::string>> cases = {
        {"640", "480", "59.94", "/M:ntsc"},
        {"720", "576", "50", "/M:pal"},
        {"400", "256", "/M:arcade_15ex"},
        {"320", "288"},
        {"336", "240", "55", "/M:k7000"},
        {"640", "480", "50", "/M:h9110"},
        {"320", "240", "120", "/M:polo"},
        {"100", "200", "30"},
        {"448", "224", "59.185", "/M:arcade_15"},
        {"2048", "240", "/M:arcade_15"},
        {"256", "240", "/M:ntsc"},
        {"640", "576", "45"},
    };
    std::vector<std::string> commands;
    for (const auto& words : cases) {
        std::string command = "QVTUNE";
        for (const std::string& word : words) command += " " + word;
        commands.push_back(command);
    }
    auto r = run("qvtune_x87", commands);
    size_t from = 0;
    for (const auto& words : cases) {
        std::string expected = host_output(words, false);
        size_t at = r.Console.find(expected, from);
        EXPECT_NE(at, std::string::npos) << ::testing::PrintToString(words) << " should print\n"
                                         << expected << "Bochs's console:\n"
                                         << r.Console.substr(from);
        if (at != std::string::npos) from = at + expected.size();
    }
}

// The checks of user timings on the real programs: QUORVEL made for a PAL television
// refuses a 60 Hz -# record and QVTUNE's /A of a timing made for a generic 15 kHz
// monitor, each by its size with its rates; and the narrowest picture QVTUNE makes is
// added with its size. It is not set here: Bochs's display draws its header bar past
// the end of a window 8 pixels wide and corrupts its own heap, so what the CRTC gets
// for it (the shortest line it counts, CRTC 00h 0) is shown on the simulated PC. After
// the unload the text screen keeps the PAL timing until a program sets a mode, as one
// does here before the next installation (Bochs's display, which shows the BIOS's mode
// set from that screen, otherwise ends the run with a fault of its own).
TEST_P(VoodooQvtune, UserTimingsAreCheckedBeforeTheyGoIntoTheTable) {
    auto r = run("qvtune_checks",
                 {"QUORVEL -rpal",
                  "QUORVEL -# 864 640 640 728 808 856 263 240 240 241 243 262 1 1 0 1 0 "
                  "13633920 15780 6000",
                  "QVTUNE 320 240 /M:generic_15 /A", "QUORVEL -u", "QCLIENT set 3", "QUORVEL",
                  "QVTUNE 8 240 /A", "QCLIENT info 132"});
    EXPECT_NE(r.Console.find("Invalid -# record 640x480: line rate 15778.4 Hz, field rate 59.88 "
                             "Hz, outside the monitor's 15625.0-15625.0 Hz and 50.00-50.00 Hz "
                             "(0.5% either way)\n"),
              std::string::npos)
        << r.Console;
    EXPECT_NE(r.Console.find("The resident QUORVEL takes no 320x240: line rate 15659.0 Hz, frame "
                             "rate 60.00 Hz, outside the monitor's 15625.0-15625.0 Hz and "
                             "50.00-50.00 Hz (0.5% either way). Nothing was added.\n"),
              std::string::npos)
        << r.Console;
    EXPECT_NE(r.Console.find("QUORVEL -# 40 8 8 16 24 32 261 240 240 242 245 260 "),
              std::string::npos)
        << r.Console;
    auto narrowest = client_readings(r.Console, "info 132");
    EXPECT_EQ(hex(narrowest, "info.status"), 0x004Fu);
    EXPECT_EQ(narrowest["info.width"], "8");
    EXPECT_EQ(narrowest["info.height"], "240");
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooQvtune,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
