// True interlace (-t) on the emulated cards. On the Voodoo3 an interlaced mode gets the
// frame's vertical values in the CRTC, one line of stride, the full screen height and
// vidProcCfg bit 3; Bochs keeps the bit but draws no fields, and derives its frame
// rate from the CRTC's 527 lines, so it logs half the field rate. The next progressive
// mode clears the bit. The Banshee refuses the option and keeps the doubled stride.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

constexpr uint32_t Interlaced = 0x08;  // vidProcCfg bit 3
constexpr const char* Refusal = "True interlace needs a Voodoo3: -t refused";

class VoodooTrueInterlace : public VoodooRun {};

TEST_P(VoodooTrueInterlace, TheVoodoo3ScansOutFieldsAndTheBansheeRefuses) {
    bool banshee = GetParam() == bochs::CardModel::Banshee;
    auto r = run("true_interlace",
                 {"QUORVEL -t", "QCLIENT set 412A card vga", "QCLIENT set 4122 card"});
    EXPECT_EQ(r.Console.find(Refusal) != std::string::npos, banshee) << r.Console;
    EXPECT_EQ(hex(client_readings(r.Console, "set 412A"), "set.ax"), 0x004Fu);

    auto card = client_readings(r.Console, "card", 0);
    EXPECT_EQ(hex(card, VidScreenSize), 640u | 480u << 12);
    auto section = bochs::log_section(r.Log, "[set 412A]");
    if (banshee) {
        EXPECT_EQ(hex(card, VidProcCfg) & Interlaced, 0u);
        EXPECT_EQ(hex(card, DesktopStride), 1280u);
        expect_bochs_view(section, {"13.633", "15.8", 59});
    } else {
        EXPECT_EQ(hex(card, VidProcCfg) & (Interlaced | VideoProcessorOn | HalfMode),
                  Interlaced | VideoProcessorOn);
        EXPECT_EQ(hex(card, DesktopStride), 640u);
        // The frame of 527 lines: 480 shown, blanking from 480 to 526, sync 482 to 486.
        auto vga = client_readings(r.Console, "vga");
        expect_crtc(vga, {{0x06, (527 - 2) & 0xFF},
                          {0x10, 482 & 0xFF},
                          {0x12, (480 - 1) & 0xFF},
                          {0x15, 480 & 0xFF},
                          {0x16, 526 & 0xFF},
                          {0x1B, 0x00}});
        // Bit 9 of the total, bit 8 of the display end, sync and blanking starts.
        EXPECT_EQ(hex(vga, crtc(0x07)) & 0xEF, 0x2Eu);
        EXPECT_EQ(hex(vga, crtc(0x11)) & 0x0F, 486u & 0x0F);
        expect_bochs_view(section, {"13.633", "15.8", 29});
    }
    auto progressive = client_readings(r.Console, "card", 1);
    EXPECT_EQ(hex(progressive, VidProcCfg) & Interlaced, 0u);
    EXPECT_EQ(hex(progressive, DesktopStride), 640u);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooTrueInterlace,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
