// The VESA client on Bochs's Voodoo3 and Banshee with the card's build of the LGPL VGA
// BIOS, a VBE 2.0 BIOS without the palette function (4F09h) and without a
// protected-mode table (4F0Ah). The library's VBE 1.x driver is the one it can use:
// the VBE 2.0 drivers give up for want of the table, and the VBE 3.0 driver for want
// of VBE 3.0; a real-mode program that draws through the linear frame buffer needs
// neither. Each run shows every offered mode's pages where the client drew them.
#include "tests/vesa_client/vesa_expected.h"
#include "voodoo_fixture.h"
#include <optional>

namespace voodoo {
namespace {

struct ClientRun {
    const char* Command;  // the client's "vesa N"; 40h keeps video memory at mode sets
    bool Linear;
    bool VirtualWidth;
};

// Why the driver gave up (the client's report).
constexpr uint32_t RefusedOldBios = 1;
constexpr uint32_t RefusedNoPmTable = 9;

class VoodooVesaClient : public VoodooRun {
protected:
    void expect_shown(const std::string& console, const ClientRun& c) {
        SCOPED_TRACE(c.Command);
        bochs::Readings readings = bochs::client_readings(console, c.Command);
        EXPECT_EQ(bochs::hex(readings, "000.version"), 0x0200u);
        vesa_expected::expect_every_mode_shown(
            [&](const std::string& key) -> std::optional<uint32_t> {
                if (readings.find(key) == readings.end()) return std::nullopt;
                return bochs::hex(readings, key);
            },
            {c.Linear, c.VirtualWidth});
    }
};

// The library's VBE 1.x driver, banked; its VBE 2.0 and 3.0 drivers refuse every mode.
TEST_P(VoodooVesaClient, TheVbe1DriverShowsEveryModeAndTheOthersGiveUp) {
    auto r = run("vesa_client_vbe1", {"QUORVEL", "QCLIENT vesa 41 vesa 43 vesa 44"});
    expect_shown(r.Console, {"vesa 41", false, false});
    bochs::Readings vbe2 = bochs::client_readings(r.Console, "vesa 43");
    bochs::Readings vbe3 = bochs::client_readings(r.Console, "vesa 44");
    for (const vesa_expected::OfferedMode& m : vesa_expected::Offered) {
        SCOPED_TRACE(vesa_expected::key(m.Mode, ""));
        EXPECT_EQ(bochs::hex(vbe2, vesa_expected::key(m.Mode, "refused")), RefusedNoPmTable);
        EXPECT_EQ(bochs::hex(vbe3, vesa_expected::key(m.Mode, "refused")), RefusedOldBios);
    }
}

// Wider lines through 4F06h on the banked path.
TEST_P(VoodooVesaClient, WiderLinesShowEveryMode) {
    auto r = run("vesa_client_wide", {"QUORVEL", "QCLIENT vesa 61"});
    expect_shown(r.Console, {"vesa 61", false, true});
}

// The linear frame buffer, reached from real mode.
TEST_P(VoodooVesaClient, TheLinearFrameBufferShowsEveryMode) {
    auto r = run("vesa_client_linear", {"QUORVEL", "QCLIENT vesa 53"});
    expect_shown(r.Console, {"vesa 53", true, false});
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooVesaClient,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
