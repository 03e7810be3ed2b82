// The added VBE modes on the emulated card: the card's BIOS sets the real mode, then
// the CRTC, the pixel clock synthesiser and the video processor are re-timed for the
// 15 kHz monitor. The client reads the registers back; Bochs's log shows the clock,
// rates and picture size that its model of the card derives from them.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;
struct VbeCase {
    const char* Mode;     // as set, with the linear frame buffer flag
    uint32_t RealMode;    // what the card's BIOS is asked for
    uint32_t Pll;         // pllCtrl0 of the timing's clock
    uint32_t ScreenSize;  // width | height << 12
    uint32_t Stride;      // bytes; twice the line for an interlaced timing
    BochsView Bochs;
    bochs::ScreenSwitch Switch;
    CrtcValues Crtc;  // blanking re-derived from the syncs and totals
};

// 640x200: 14138880 Hz gives K 4, N 79, M 20; 640x480 interlaced: 13633920 Hz gives
// K 4, N 179, M 47. Bochs's reference is 14.31818 MHz, so it shows those settings
// as 14.139 and 13.633 MHz.
const VbeCase VbeCases[] = {
    {"4122",
     0x4101,
     0x4D4A,
     0x0C8280,
     640,
     {"14.139", "15.8", 60},
     {640, 200, 8, 60},
     {{0x00, 0x6B},
      {0x01, 0x4F},
      {0x02, 0x60},
      {0x03, 0x8F},
      {0x04, 0x60},
      {0x05, 0x8A},
      {0x06, 0x05},
      {0x10, 0xDD},
      {0x12, 0xC7},
      {0x15, 0xC8},
      {0x16, 0x06},
      {0x1A, 0xA0},
      {0x1B, 0x00}}},
    {"4123",
     0x4111,
     0x4D4A,
     0x0C8280,
     1280,
     {"14.139", "15.8", 60},
     {640, 200, 16, 60},
     {{0x00, 0x6B},
      {0x02, 0x60},
      {0x04, 0x60},
      {0x06, 0x05},
      {0x12, 0xC7},
      {0x15, 0xC8},
      {0x1A, 0xA0}}},
    {"412A",
     0x4101,
     0xB1B6,
     0x1E0280,
     1280,
     {"13.633", "15.8", 59},
     {640, 480, 8, 59},
     {{0x00, 0x67},
      {0x01, 0x4F},
      {0x02, 0x5B},
      {0x03, 0x8B},
      {0x04, 0x5B},
      {0x05, 0x85},
      {0x06, 0x05},
      {0x10, 0xF1},
      {0x12, 0xEF},
      {0x15, 0xF0},
      {0x16, 0x06},
      {0x1A, 0xA0},
      {0x1B, 0x00}}},
};

class VoodooVbeModes : public VoodooRun {};

TEST_P(VoodooVbeModes, AddedModesAreRetimedOnTheCard) {
    for (const VbeCase& c : VbeCases) {
        SCOPED_TRACE(c.Mode);
        std::string set = std::string("set ") + c.Mode;
        auto r = run(std::string("vbe_") + c.Mode, {"QUORVEL", "QCLIENT " + set + " card vga"});
        auto result = client_readings(r.Console, set);
        EXPECT_EQ(hex(result, "set.ax"), 0x004Fu);
        EXPECT_EQ(hex(result, "set.bx"), c.RealMode);

        auto card = client_readings(r.Console, "card");
        EXPECT_EQ(hex(card, PllCtrl0), c.Pll);
        EXPECT_EQ(hex(card, VidProcCfg) & (VideoProcessorOn | HalfMode), VideoProcessorOn);
        EXPECT_EQ(hex(card, VidScreenSize), c.ScreenSize);
        EXPECT_EQ(hex(card, DesktopStride), c.Stride);
        EXPECT_EQ(hex(card, DacMode) & Dac8Bit, 0u);
        EXPECT_EQ(hex(card, VgaInit0) & ExtendedCrtc, ExtendedCrtc);
        EXPECT_EQ(hex(card, VgaInit1) & VgaInit1ClearedBits, 0u);

        auto vga = client_readings(r.Console, "vga");
        EXPECT_EQ(hex(vga, "vga.misc") & (MiscClockSelect | MiscNegativeSyncs),
                  MiscPllClock | MiscNegativeSyncs);
        expect_crtc(vga, c.Crtc);

        auto section = bochs::log_section(r.Log, "[" + set + "]");
        expect_bochs_view(section, c.Bochs);
        auto switches = bochs::screen_switches(section);
        ASSERT_FALSE(switches.empty());
        EXPECT_EQ(switches.back().Width, c.Switch.Width);
        EXPECT_EQ(switches.back().Height, c.Switch.Height);
        EXPECT_EQ(switches.back().Bpp, c.Switch.Bpp);
        EXPECT_EQ(switches.back().Hz, c.Switch.Hz);
    }
}

// -x and -y move both sync pulses, keeping their widths, by pixels and lines; the
// VBE sequence starts the horizontal blanking at the moved sync. The rates stay.
TEST_P(VoodooVbeModes, PositionOptionsMoveTheSyncPulses) {
    auto r = run("position", {"QUORVEL -x16 -y8", "QCLIENT set 4122 vga", "QUORVEL -x-16 -y-8",
                              "QCLIENT set 4122 vga"});
    // 640x200: horizontal sync 768 to 848 pixels, vertical sync lines 221 to 223.
    auto right_down = client_readings(r.Console, "vga", 0);
    expect_crtc(right_down,
                {{0x02, 784 / 8}, {0x04, 784 / 8}, {0x05, 0x80 | ((864 / 8) & 0x1F)}, {0x10, 229}});
    EXPECT_EQ(hex(right_down, crtc(0x11)) & 0x0F, 231u & 0x0F);
    auto left_up = client_readings(r.Console, "vga", 1);
    expect_crtc(left_up,
                {{0x02, 752 / 8}, {0x04, 752 / 8}, {0x05, 0x80 | ((832 / 8) & 0x1F)}, {0x10, 213}});
    EXPECT_EQ(hex(left_up, crtc(0x11)) & 0x0F, 215u & 0x0F);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        expect_bochs_rates(bochs::log_section(r.Log, "[set 4122]", i), "15.8", 60);
    }
}

// User timings with the clocks of the synthesiser's documented settings: 25175000
// Hz is K 4, N 211, M 30 (pllCtrl0 D172), 12587500 Hz is K 8 with the same N and M
// (D173). The second is double-scanned: half mode on, twice the height on screen.
TEST_P(VoodooVbeModes, UserTimingsGetTheDocumentedClockSettings) {
    auto r = run(
        "user_timing",
        {"QUORVEL -# 800 640 640 656 752 800 525 480 490 492 494 524 1 1 0 0 0 25175000 31469 5994",
         "QUORVEL -# 400 320 320 328 376 400 525 480 490 492 494 524 1 1 1 0 0 12587500 31469 5994",
         "QCLIENT set 412A card", "QCLIENT set 412C card"});
    auto vga_like = client_readings(r.Console, "card", 0);
    EXPECT_EQ(hex(vga_like, PllCtrl0), 0xD172u);
    EXPECT_EQ(hex(vga_like, VidProcCfg) & HalfMode, 0u);
    EXPECT_EQ(hex(vga_like, VidScreenSize), 640u | 480u << 12);
    expect_bochs_view(bochs::log_section(r.Log, "[set 412A]"), {"25.176", "31.5", 59});
    auto doubled = client_readings(r.Console, "card", 1);
    EXPECT_EQ(hex(doubled, PllCtrl0), 0xD173u);
    EXPECT_EQ(hex(doubled, VidProcCfg) & HalfMode, HalfMode);
    EXPECT_EQ(hex(doubled, VidScreenSize), 0x1E0140u);
    expect_bochs_view(bochs::log_section(r.Log, "[set 412C]"), {"12.588", "31.5", 59});
}

// The card's own 1024x768 mode is set by its BIOS alone, with the BIOS's timing;
// its stride is written undoubled even right after an interlaced mode.
TEST_P(VoodooVbeModes, OriginalModeKeepsTheBiosTimingWithItsStrideUndoubled) {
    auto r = run("original_mode", {"QUORVEL", "QCLIENT set 412A set 4105 card"});
    EXPECT_EQ(hex(client_readings(r.Console, "set 4105"), "set.bx"), 0x4105u);
    auto card = client_readings(r.Console, "card");
    EXPECT_EQ(hex(card, DesktopStride), 1024u);
    EXPECT_EQ(hex(card, VidScreenSize), 1024u | 768u << 12);
    auto section = bochs::log_section(r.Log, "[set 4105]");
    expect_bochs_view(section, {"65.005", "48.4", 60});
    auto switches = bochs::screen_switches(section);
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back().Width, 1024);
    EXPECT_EQ(switches.back().Height, 768);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooVbeModes,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
