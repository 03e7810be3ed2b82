// Mode X tweaks of sizes the built-in table lacks, written over mode 13h by the client
// on the emulated cards: after the wait the capture reports the program's picture,
// and the CRTC and the synthesiser hold the timing the installer made for that size
// on generic_15; the 400- and 480-line pictures go out every other row (the offset
// doubled) in 261-line fields.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

struct SizeCase {
    const char* tweak;
    const char* width;   // as -i prints them
    const char* height;
    CrtcValues crtc;     // totals, picture, offset; each row scanned once
    BochsView bochs;
};

// generic_15's timings of 720x240 (944 pixels, 261 lines), 512x224 (664, 261), and the
// interlaced 640x400 and 720x480 frames (832 and 944 pixels, 261-line fields).
const SizeCase Cases[] = {
    {"360x240", "720", "240", {{0x00, 0x71}, {0x01, 0x59}, {0x06, 0x03}, {0x12, 0xEF}, {0x13, 0x2D}},
     {"14.782", "15.7", 59}},
    {"256x224", "512", "224", {{0x00, 0x4E}, {0x01, 0x3F}, {0x06, 0x03}, {0x12, 0xDF}, {0x13, 0x20}},
     {"10.398", "15.7", 59}},
    {"320x400", "640", "400", {{0x00, 0x63}, {0x01, 0x4F}, {0x06, 0x03}, {0x12, 0xC7}, {0x13, 0x50}},
     {"13.055", "15.7", 60}},
    {"360x480", "720", "480", {{0x00, 0x71}, {0x01, 0x59}, {0x06, 0x03}, {0x12, 0xEF}, {0x13, 0x5A}},
     {"14.812", "15.7", 60}},
};

class VoodooModeXSizes : public VoodooRun {};

TEST_P(VoodooModeXSizes, EachTweakGetsTheTimingMadeForItsSize) {
    std::vector<std::string> commands = {"QUORVEL"};
    for (const SizeCase& c : Cases) {
        commands.push_back(std::string("QCLIENT set 13 tweak ") + c.tweak + " ticks 8 vga");
        commands.push_back("QUORVEL -i");
    }
    auto r = run("modexsizes", commands);
    for (size_t i = 0; i < std::size(Cases); ++i) {
        const SizeCase& c = Cases[i];
        SCOPED_TRACE(c.tweak);
        auto vga = client_readings(r.Console, "vga", int(i));
        expect_crtc(vga, c.crtc);
        EXPECT_EQ(hex(vga, crtc(0x09)) & 0x1F, 0u);
        expect_bochs_view(bochs::log_section(r.Log, "[ticks 8]", int(i)), c.bochs);
        std::string report = "Actual Width. " + std::string(c.width) + "\nActual Height " + c.height + "\n";
        size_t at = 0;
        for (size_t n = 0; n <= i && at != std::string::npos; ++n)
            at = r.Console.find("Actual Width.", n == 0 ? 0 : at + 1);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(r.Console.compare(at, report.size(), report), 0) << r.Console.substr(at, 40);
    }
    EXPECT_EQ(r.Console.find("Shown with"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooModeXSizes,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
