// The standard VGA modes on the emulated card: the card's BIOS sets them, then the
// VGA hook re-times them; mode 13h only after the timer hook's wait, from what the
// CRTC holds then.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;
// The 640x200 timing as the CRTC holds it, with the timing's own blanking, and the
// card's extension registers written from it: bit 6 of the blanking end, bit 5 of
// the sync end.
const CrtcValues Crtc640x200 = {{0x00, 0x6B}, {0x01, 0x4F}, {0x02, 0x50}, {0x03, 0x8F},
                                {0x04, 0x60}, {0x05, 0x8A}, {0x06, 0x05}, {0x10, 0xDD},
                                {0x12, 0xC7}, {0x15, 0xC8}, {0x16, 0x06}, {0x1A, 0xA0},
                                {0x1B, 0x00}};
constexpr uint32_t CharacterHeightBits = 0x1F;
constexpr uint32_t CrtcDoubleScan = 0x80;

class VoodooVgaModes : public VoodooRun {};

// 80-column text: the 640x200 timing's clock lies in the window of the fixed
// 28.322 MHz clock halved, so the synthesiser keeps what the VBE mode before left
// in it. The ROM 8x8 font follows.
TEST_P(VoodooVgaModes, TextModeUsesTheFixedClockHalved) {
    auto r = run("mode03", {"QUORVEL", "QCLIENT set 4122 card set 3 card vga text"});
    EXPECT_EQ(hex(client_readings(r.Console, "card", 1), PllCtrl0),
              hex(client_readings(r.Console, "card", 0), PllCtrl0));
    EXPECT_EQ(hex(client_readings(r.Console, "card", 1), VidProcCfg) & VideoProcessorOn, 0u);
    auto vga = client_readings(r.Console, "vga");
    EXPECT_EQ(hex(vga, "vga.misc") & (MiscClockSelect | MiscNegativeSyncs),
              MiscFixed28MHz | MiscNegativeSyncs);
    EXPECT_EQ(hex(vga, "vga.seq01") & (EightDots | DotClockHalved), EightDots | DotClockHalved);
    expect_crtc(vga, Crtc640x200);
    EXPECT_EQ(hex(vga, crtc(0x09)) & (CharacterHeightBits | CrtcDoubleScan), 7u);
    EXPECT_EQ(hex(vga, crtc(0x13)), 0x28u);
    auto text = client_readings(r.Console, "text");
    EXPECT_EQ(hex(text, "text.mode"), 3u);
    EXPECT_EQ(hex(text, "text.readback"), 0x1F51u);

    auto section = bochs::log_section(r.Log, "[set 3]");
    EXPECT_TRUE(bochs::pll_clocks_mhz(section).empty());
    ASSERT_FALSE(bochs::video_clocks_mhz(section).empty());
    EXPECT_EQ(bochs::video_clocks_mhz(section).back(), 28.322);
    // Bochs leaves the sequencer's halving out of its rates: 28.322 MHz over the
    // 896 pixels of a line is its 31.6 kHz, twice what the monitor gets.
    expect_bochs_rates(section, "31.6", 120);
}

// Mode 12h gets the 640x480 interlaced timing: the synthesiser at 13633920 Hz with
// the dot clock undivided, the timing's own blanking, and the line offset doubled.
TEST_P(VoodooVgaModes, Mode12hGetsTheInterlacedTiming) {
    auto r = run("mode12", {"QUORVEL", "QCLIENT set 12 card vga"});
    auto card = client_readings(r.Console, "card");
    EXPECT_EQ(hex(card, PllCtrl0), 0xB1B6u);
    EXPECT_EQ(hex(card, VidProcCfg) & (VideoProcessorOn | HalfMode), 0u);
    auto vga = client_readings(r.Console, "vga");
    EXPECT_EQ(hex(vga, "vga.misc") & (MiscClockSelect | MiscNegativeSyncs),
              MiscPllClock | MiscNegativeSyncs);
    EXPECT_EQ(hex(vga, "vga.seq01") & (EightDots | DotClockHalved), EightDots);
    expect_crtc(vga, {{0x00, 0x67},
                      {0x01, 0x4F},
                      {0x02, 0x50},
                      {0x03, 0x8B},
                      {0x04, 0x5B},
                      {0x05, 0x85},
                      {0x06, 0x05},
                      {0x10, 0xF1},
                      {0x12, 0xEF},
                      {0x13, 0x50},
                      {0x15, 0xF0},
                      {0x16, 0x06},
                      {0x1A, 0xA0},
                      {0x1B, 0x00}});
    EXPECT_EQ(hex(vga, crtc(0x09)) & (CharacterHeightBits | CrtcDoubleScan), 0u);
    expect_bochs_view(bochs::log_section(r.Log, "[set 12]"), {"13.633", "15.8", 59});
}

// Mode 13h gets its 640x200 timing at the set: the monitor never sees the BIOS's
// 31.5 kHz. On the fifth timer tick the picture that the program made of the BIOS's
// mode 13h is captured (the registers it left count as the BIOS set them: 320 pixels of
// two dots, 400 lines of two) and gets the 640x200 timing again, each row scanned once.
TEST_P(VoodooVgaModes, Mode13hIsRetimedAtTheSetAndAfterTheWaitFromTheCapturedPicture) {
    auto r =
        run("mode13", {"QUORVEL", "QCLIENT set 13 vga ticks 3 vga ticks 5 vga card", "QUORVEL -i"});
    expect_bochs_view(bochs::log_section(r.Log, "[set 13]"), {"14.139", "15.8", 60});
    for (int reading : {0, 1, 2}) {
        auto vga = client_readings(r.Console, "vga", reading);
        expect_crtc(vga, Crtc640x200);
        EXPECT_EQ(hex(vga, crtc(0x09)) & (CharacterHeightBits | CrtcDoubleScan), 0u);
        EXPECT_EQ(hex(vga, "vga.misc") & (MiscClockSelect | MiscNegativeSyncs),
                  MiscPllClock | MiscNegativeSyncs);
        EXPECT_EQ(hex(vga, "vga.seq01") & DotClockHalved, 0u);
    }
    EXPECT_EQ(hex(client_readings(r.Console, "card"), PllCtrl0), 0x4D4Au);
    // The wait changes nothing the monitor gets; the re-timing after it writes the same.
    EXPECT_TRUE(bochs::pll_clocks_mhz(bochs::log_section(r.Log, "[ticks 3]")).empty());
    // The resident copy kept what it captured.
    for (const char* line : {"Actual Width. 640\n", "Actual Height 200\n", "HTotal....... 800\n",
                             "HDispEnd..... 640\n", "VTotal....... 449\n", "VDispEnd..... 400\n",
                             "DotClockHZ... 25175000\n"})
        EXPECT_NE(r.Console.find(line), std::string::npos) << line;
}

// The 320x240 Mode X written over mode 13h: the capture after the wait finds the
// program's 480 lines of 525 over the BIOS's horizontal timing and clock, as the
// registers would hold them had the mode set not re-timed mode 13h, and the picture
// gets the 640x240 timing.
TEST_P(VoodooVgaModes, The320x240ModeXIsCapturedAsTheProgramWroteItOverTheBiosMode13h) {
    auto r = run("modex", {"QUORVEL", "QCLIENT set 13 modex ticks 8 vga", "QUORVEL -i"});
    expect_bochs_view(bochs::log_section(r.Log, "[set 13]"), {"14.139", "15.8", 60});
    auto vga = client_readings(r.Console, "vga");
    EXPECT_EQ(hex(vga, crtc(0x00)), 0x67u);
    EXPECT_EQ(hex(vga, crtc(0x12)), 0xEFu);
    const char* const captured[] = {
        "Actual Width. 640\n", "Actual Height 240\n", "HTotal....... 800\n", "HDispEnd..... 640\n",
        "HBlankStart.. 640\n", "HSyncStart... 672\n", "HSyncEnd..... 768\n", "HBlankEnd.... 784\n",
        "VTotal....... 527\n", "VDispEnd..... 480\n", "VBlankStart.. 487\n", "VSyncStart... 490\n",
        "VSyncEnd..... 492\n", "VBlankEnd.... 518\n", "DoubleScan... 0\n",   "DotClockHZ... 25175000\n",
        "Horz HZ...... 31468\n", "Vert HZ...... 5971\n"};
    for (const char* line : captured) EXPECT_NE(r.Console.find(line), std::string::npos) << line;
}

// The card's BIOS keeps its CRTC extensions on in the VGA modes and leaves 0x1A/0x1B
// as the VBE mode before wrote them; the re-timing writes them from its own timing.
// 640x200 sets bit 6 of its blanking end there, which 320x200 must not have: the
// blanking would end at character 117 of a 54-character line, that is never.
TEST_P(VoodooVgaModes, RetimingAfterAVbeModeWritesTheExtensionRegistersOfItsTiming) {
    auto r = run("mode0d", {"QUORVEL", "QCLIENT set 4122 vga set D vga"});
    EXPECT_EQ(hex(client_readings(r.Console, "vga", 0), crtc(0x1A)), 0xA0u);
    auto vga = client_readings(r.Console, "vga", 1);
    expect_crtc(vga, {{0x00, 0x31},
                      {0x01, 0x27},
                      {0x02, 0x28},
                      {0x03, 0x95},
                      {0x04, 0x2D},
                      {0x05, 0x92},
                      {0x1A, 0x80},
                      {0x1B, 0x00}});
    expect_bochs_view(bochs::log_section(r.Log, "[set D]"), {"6.816", "15.8", 59});
}

// The card BIOS counts a font's rows in the display end it finds, the re-timed 200
// lines: after its own 1112h, 1111h and 1114h the screen shows the rows of the mode's
// 400 lines, 50, 28 and 25, in rows of every other scan line of the font, with the
// BIOS data area and the cursor following, on the 15 kHz timing; with -t on the
// Voodoo3 too, whose interlaced fields the VGA core's text does not use.
TEST_P(VoodooVgaModes, EveryRowOfAFontIsOnTheScreen) {
    std::string install = GetParam() == bochs::CardModel::Voodoo3 ? "QUORVEL -t" : "QUORVEL";
    auto r = run("fonts", {install, "QCLIENT set 3 fontload 1112 fontload 1111 fontload 1114 vga"});
    struct Case {
        std::string ax;
        int rows, row_height, lines;
    };
    for (const Case& c : {Case{"1112", 50, 4, 200}, Case{"1111", 28, 7, 196},
                          Case{"1114", 25, 8, 200}}) {
        SCOPED_TRACE(c.ax);
        auto font = client_readings(r.Console, "fontload " + c.ax);
        auto reading = [&](const std::string& key) { return std::stoi(font.at("fontload." + key)); };
        EXPECT_EQ(reading("rows_shown"), c.rows);
        EXPECT_EQ(reading("bios_rows"), c.rows);
        EXPECT_EQ(reading("row_height"), c.row_height);
        EXPECT_EQ(reading("bios_height"), c.row_height);
        EXPECT_EQ(reading("lines"), c.lines);
        EXPECT_EQ(reading("cursor_start"), c.row_height - 2);
        EXPECT_EQ(reading("cursor_end"), c.row_height - 1);
    }
    expect_crtc(client_readings(r.Console, "vga"), Crtc640x200);
    expect_bochs_rates(bochs::log_section(r.Log, "[fontload 1114]"), "31.6", 120);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooVgaModes,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
