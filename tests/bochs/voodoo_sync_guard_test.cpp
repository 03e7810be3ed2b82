// The sync guard on Bochs's Voodoo3 and Banshee, with its VGA BIOS and its timer: a
// program that writes the BIOS's own 31.5 kHz mode 13h back by port after the Mode X
// wait gets no sync from the next look on, at every tick after it, until the next mode
// set (the status screen of a QUORVEL -i that says so); a program that adds a few lines
// to the 15 kHz frame is let be.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

class VoodooSyncGuard : public VoodooRun {};

constexpr uint32_t SyncsHeldModeControl = 0x23;  // the BIOS's A3h without bit 7
constexpr uint32_t SyncsRunningModeControl = 0xA3;
constexpr uint32_t LookPeriod = 18;  // ticks

TEST_P(VoodooSyncGuard, HoldsTheBiosModeWrittenBackAndLetsAnInRangeTweakBe) {
    auto r = run("sync_guard", {"QUORVEL -g", "QCLIENT set 13 ticks 8 bios13 syncticks 30 vga",
                                "QUORVEL -i", "QCLIENT vga",
                                "QCLIENT set 13 ticks 8 lines 3 syncticks 30 vga"});
    auto held = bochs::client_readings(r.Console, "syncticks 30");
    uint32_t first_held = std::stoul(held["syncs.first_held"]);
    EXPECT_GE(first_held, 1u) << r.Console;
    EXPECT_LE(first_held, LookPeriod + 1) << r.Console;
    EXPECT_EQ(held["syncs.running_after"], "0") << r.Console;
    EXPECT_EQ(bochs::hex(bochs::client_readings(r.Console, "vga", 0), crtc(0x17)),
              SyncsHeldModeControl);
    EXPECT_NE(r.Console.find("Syncs held off: a program's timing of line rate 31468.8 Hz, "
                             "frame rate 70.09 Hz is outside the monitor's range"),
              std::string::npos)
        << r.Console;
    EXPECT_EQ(bochs::hex(bochs::client_readings(r.Console, "vga", 1), crtc(0x17)),
              SyncsRunningModeControl)
        << "the status screen's mode set lets them run";

    auto tweaked = bochs::client_readings(r.Console, "syncticks 30", 1);
    EXPECT_EQ(tweaked["syncs.first_held"], "0") << r.Console;
    EXPECT_EQ(bochs::hex(bochs::client_readings(r.Console, "vga", 2), crtc(0x17)),
              SyncsRunningModeControl);
    // What Bochs derives from the tweaked registers: still the 15.8 kHz line.
    expect_bochs_rates(bochs::log_section(r.Log, "[lines 3]"), "15.8", 59);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooSyncGuard,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
