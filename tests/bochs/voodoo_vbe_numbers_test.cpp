// Programs that set, save and restore modes through VBE alone, on the emulated card
// with its own VBE 2.0 BIOS: leaving a graphics mode with 4F02h BX = 0003h, the
// keep-memory bit of such a set, saving the mode with 4F03h and restoring it, and a
// VBE 1.2 program that sets 101h and 111h by number with QUORVEL -n and without it.
#include "tests/vesa_client/vesa_expected.h"
#include "voodoo_fixture.h"
#include <optional>

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;
constexpr uint32_t CharacterHeightBits = 0x1F;
constexpr uint32_t TextCheckCell = 0x1F51;  // the client's "text": 'Q' in white on blue
constexpr uint32_t BlankCell = 0x0720;      // a cleared text screen

class VoodooVbeNumbers : public VoodooRun {};

// The text mode comes back re-timed for 200 lines with the 8x8 font, and the text the
// program writes afterwards shows.
TEST_P(VoodooVbeNumbers, LeavingWithVbeModeThreeGivesTheRetimedTextScreen) {
    auto r = run("vbe_mode3", {"QUORVEL", "QCLIENT set 412A vbeset 3 vga text"});
    auto set = client_readings(r.Console, "vbeset 3");
    EXPECT_EQ(hex(set, "vbeset.ax"), 0x004Fu);
    EXPECT_EQ(hex(set, "vbeset.current"), 0x0003u);
    auto vga = client_readings(r.Console, "vga");
    expect_crtc(vga, {{0x00, 0x6B}, {0x01, 0x4F}, {0x06, 0x05}, {0x12, 0xC7}});
    EXPECT_EQ(hex(vga, crtc(0x09)) & CharacterHeightBits, 7u);
    auto text = client_readings(r.Console, "text");
    EXPECT_EQ(hex(text, "text.mode"), 3u);
    EXPECT_EQ(hex(text, "text.readback"), TextCheckCell);
    EXPECT_EQ(hex(text, "text.memory"), TextCheckCell);
}

// BX bit 15 reaches the card's BIOS as AL bit 7, as AH = 00h gives it: the text stays,
// on the text screen re-timed as without the bit; without it the screen is cleared.
TEST_P(VoodooVbeNumbers, TheKeepMemoryBitKeepsTheTextOnTheRetimedScreen) {
    auto r = run("vbe_keep",
                 {"QUORVEL", "QCLIENT set 3 text set 83 vga vbeset 8003 vga vbeset 3"});
    auto kept = client_readings(r.Console, "vbeset 8003");
    EXPECT_EQ(hex(kept, "vbeset.ax"), 0x004Fu);
    EXPECT_EQ(hex(kept, "vbeset.memory"), TextCheckCell);
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set == 0 ? "AH = 00h, AL = 83h" : "4F02h, BX = 8003h");
        auto vga = client_readings(r.Console, "vga", set);
        expect_crtc(vga, {{0x00, 0x6B}, {0x01, 0x4F}, {0x06, 0x05}, {0x12, 0xC7}});
        EXPECT_EQ(hex(vga, crtc(0x09)) & CharacterHeightBits, 7u);
    }
    EXPECT_EQ(hex(client_readings(r.Console, "vbeset 3"), "vbeset.memory"), BlankCell);
}

// 4F03h answers the added mode the program set, so that setting it again brings the
// 15 kHz 640x200 timing back after mode 13h.
TEST_P(VoodooVbeNumbers, ASavedModeIsRestoredOnItsTiming) {
    auto r = run("vbe_restore", {"QUORVEL", "QCLIENT set 4122 restore 13 card vga"});
    auto restore = client_readings(r.Console, "restore 13");
    EXPECT_EQ(hex(restore, "restore.saved"), 0x4122u);
    EXPECT_EQ(hex(restore, "restore.ax"), 0x004Fu);
    EXPECT_EQ(hex(restore, "restore.current"), 0x4122u);
    EXPECT_EQ(hex(client_readings(r.Console, "card"), PllCtrl0), 0x4D4Au);
    expect_crtc(client_readings(r.Console, "vga"), {{0x00, 0x6B}, {0x06, 0x05}, {0x12, 0xC7}});
    // The synthesiser still holds the clock from the first set: only the rates show.
    expect_bochs_rates(bochs::log_section(r.Log, "[restore 13]"), "15.8", 60);
}

// The library's VBE 1.x driver with the standard numbers, banked and keeping video
// memory: refused as the card's 31 kHz modes are, then, with -n, shown as the added
// 640x480 interlaced modes.
TEST_P(VoodooVbeNumbers, AVbe12ProgramSetsItsModesByNumberWithTheOption) {
    auto r = run("vbe_numbers", {"QUORVEL", "QCLIENT vesa C1", "QUORVEL -n", "QCLIENT vesa C1"});
    for (bool option_on : {false, true}) {
        SCOPED_TRACE(option_on ? "-n" : "no option");
        bochs::Readings readings = client_readings(r.Console, "vesa C1", option_on ? 1 : 0);
        vesa_expected::expect_standard_numbers(
            [&](const std::string& key) -> std::optional<uint32_t> {
                if (readings.find(key) == readings.end()) return std::nullopt;
                return hex(readings, key);
            },
            {false, false}, option_on);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooVbeNumbers,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
