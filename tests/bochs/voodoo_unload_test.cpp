// Unloading on the emulated card: the vectors go back to the handlers found at
// installation, the resident copy's memory is freed, and the card's BIOS leaves the
// card in its own 80x25 text mode.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

class VoodooUnload : public VoodooRun {};

TEST_P(VoodooUnload, RestoresTheVectorsFreesTheMemoryAndLeavesTextModeWorking) {
    auto r = run("unload", {"QCLIENT vectors arena vga vbe", "QUORVEL", "QCLIENT set 4122",
                            "QUORVEL -u", "QCLIENT vectors arena text vga card vbe"});
    auto before = client_readings(r.Console, "vectors", 0);
    EXPECT_NE(r.Console.find("> QUORVEL.COM -u\nRestored old Int 0x10 at (" + before["vector.10"] +
                             ")\nRestored old Int  0x8 at (" + before["vector.08"] + ")\n"),
              std::string::npos)
        << r.Console;
    EXPECT_EQ(client_readings(r.Console, "vectors", 1), before);
    EXPECT_EQ(client_readings(r.Console, "arena", 1), client_readings(r.Console, "arena", 0));
    EXPECT_EQ(client_readings(r.Console, "vbe", 1), client_readings(r.Console, "vbe", 0));

    auto text = client_readings(r.Console, "text");
    EXPECT_EQ(hex(text, "text.mode"), 3u);
    EXPECT_EQ(text["text.columns"], "80");
    EXPECT_EQ(hex(text, "text.readback"), 0x1F51u);
    EXPECT_EQ(hex(text, "text.memory"), 0x1F51u);
    EXPECT_EQ(hex(client_readings(r.Console, "card"), VidProcCfg) & VideoProcessorOn, 0u);
    // The BIOS's own mode 3, as at start-up, but for the cursor's place and the
    // card's CRTC extension registers, which keep what the last VBE mode wrote: the
    // BIOS does not set them.
    auto at_start = client_readings(r.Console, "vga", 0);
    auto after = client_readings(r.Console, "vga", 1);
    for (uint8_t index : {0x0E, 0x0F, 0x1A, 0x1B}) {
        at_start.erase(crtc(index));
        after.erase(crtc(index));
    }
    EXPECT_EQ(after, at_start);
    expect_bochs_rates(bochs::log_section(r.Log, "> QUORVEL.COM -u"), "31.5", 70);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooUnload,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
