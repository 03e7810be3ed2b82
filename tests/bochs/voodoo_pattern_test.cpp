// QVTUNE /T on Bochs's Voodoo3 and Banshee under the real QUORVEL.COM, with scripted
// keys: the settings move as the keys say, Enter prints the AUTOEXEC.BAT line and
// keeps them, Esc puts them back, the text screen comes back; and while the pattern
// shows, its pixels are in the card's video memory where the layout puts them, at 8
// and at 16 bits per pixel (the loader looks at the screen before a key when the key
// script asks it to).
#include "voodoo_fixture.h"
#include <cstring>

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

const std::string Left("\0K", 2), Right("\0M", 2), Up("\0H", 2), Enter = "\r", Escape = "\x1b";
constexpr uint32_t GranuleBytes = 0x8000;  // the card BIOS's window granularity, checked below

// The loader's look request: the bytes at a video memory offset.
std::string look(uint32_t offset, uint8_t count) {
    uint16_t granule = uint16_t(offset / GranuleBytes), within = uint16_t(offset % GranuleBytes);
    return std::string{char(0xFF),   char(granule),     char(granule >> 8),
                       char(within), char(within >> 8), char(count)};
}

// The bytes the loader printed for that request, as "XX XX ...".
std::string looked(const std::string& console, uint32_t offset, int occurrence = 0) {
    char label[32];
    std::snprintf(label, sizeof label, "[look %04X:%04X] ", unsigned(offset / GranuleBytes),
                  unsigned(offset % GranuleBytes));
    size_t at = 0;
    for (int i = 0; i <= occurrence; ++i) {
        at = console.find(label, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return "";
    }
    size_t start = at + std::strlen(label);
    return console.substr(start, console.find('\n', start) - start);
}

std::string repeated(const char* byte, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(byte);
    return text;
}

class VoodooPattern : public ::testing::TestWithParam<bochs::CardModel> {};

TEST_P(VoodooPattern, KeysMoveThePictureAndThePatternIsInVideoMemory) {
    // 640x200: line y at y x 640 bytes (8 bits) or y x 1280 (16 bits); the bars in
    // lines 117-132 from x 80 in steps of 60 (white, yellow, ...).
    std::string keys = look(0, 8) + look(640, 48) + look(120 * 640 + 145, 4) + Right + Right +
                       Right + Up + Up + Enter +                                    // QVTUNE /T 122
                       look(1280, 6) + look(120 * 1280 + 290, 4) + Left + Escape;  // QVTUNE /T 123
    bochs::RunSetup setup;
    setup.Card = GetParam();
    setup.Programs = {{"QUORVEL.COM", bochs::read_binary(BOCHS_QUORVEL_COM)},
                      {"QVTUNE.COM", bochs::read_binary(BOCHS_QVTUNE_COM)},
                      {"QCLIENT.COM", bochs::read_binary(BOCHS_CLIENT_COM)}};
    setup.Commands = {"QUORVEL",      "QCLIENT info 122", "QVTUNE /T 122",
                      "QCLIENT text", "QUORVEL",          "QVTUNE /T 123",
                      "QCLIENT text", "QUORVEL",          "QCLIENT set 4122 vga"};
    setup.Keys = keys;
    bochs::RunResult r =
        bochs::run_bochs(std::string("pattern_") + bochs::model_name(GetParam()), setup);
    ASSERT_TRUE(r.EndedCleanly) << "Bochs ended with " << r.ExitStatus << "; its files are in "
                                << r.Directory;
    ASSERT_TRUE(r.LoaderEnded) << r.Console;
    ASSERT_EQ(client_readings(r.Console, "info 122")["info.granularity"], "32");

    // 8 bits: the top line white (colour 7), line 1 the left border, then black up to
    // the grid's first column (its grey, colour 19) at x = 40; the yellow bar (6).
    EXPECT_EQ(looked(r.Console, 0), repeated("07", 8)) << r.Console;
    EXPECT_EQ(looked(r.Console, 640), "07 " + repeated("00", 39) + " 13 " + repeated("00", 7));
    EXPECT_EQ(looked(r.Console, 120 * 640 + 145), repeated("06", 4));
    // Right goes to -1 and then to -9, a character each; the third would need -17 and
    // beeps.
    EXPECT_NE(r.Console.find(" 06 06 06 06\n\aQUORVEL -x-9 -y2\n< exit=00\n"), std::string::npos)
        << r.Console;
    // 16 bits: white FFFF then black; yellow FFE0, low byte first.
    EXPECT_EQ(looked(r.Console, 1280), "FF FF 00 00 00 00");
    EXPECT_EQ(looked(r.Console, 120 * 1280 + 290), "E0 FF E0 FF");
    EXPECT_NE(r.Console.find(" E0 FF E0 FF\n< exit=00\n"), std::string::npos)
        << r.Console;  // nothing printed

    // Enter kept -9 and 2; Esc put them back after the step to -1: the status reports
    // of the second and third QUORVEL runs.
    std::vector<size_t> runs;
    for (size_t at = r.Console.find("> QUORVEL.COM\n"); at != std::string::npos;
         at = r.Console.find("> QUORVEL.COM\n", at + 1))
        runs.push_back(at);
    ASSERT_EQ(runs.size(), 3u) << r.Console;
    for (size_t run : {runs[1], runs[2]}) {
        std::string report = r.Console.substr(run, r.Console.find("< exit", run) - run);
        EXPECT_NE(report.find("center_x = -9\n"), std::string::npos) << report;
        EXPECT_NE(report.find("center_y = 2\n"), std::string::npos) << report;
    }
    // A game's mode set gets the pulses moved by -9 pixels and 2 lines: the CRTC's
    // horizontal sync start (768 - 9) / 8 = 94, vertical 221 + 2.
    auto vga = client_readings(r.Console, "vga");
    EXPECT_EQ(hex(vga, crtc(0x04)), 94u);
    EXPECT_EQ(hex(vga, crtc(0x10)), 223u);
    // Both ways out leave the text screen, and one that works.
    for (int occurrence = 0; occurrence < 2; ++occurrence) {
        auto text = client_readings(r.Console, "text", occurrence);
        EXPECT_EQ(hex(text, "text.mode"), 0x03u);
        EXPECT_EQ(text["text.readback"], text["text.memory"]);
    }
    EXPECT_EQ(r.Console.find("!int21"), std::string::npos) << r.Console;
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooPattern,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
