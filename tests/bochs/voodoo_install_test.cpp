// Installation on the emulated card: the card is found through Bochs's PCI BIOS by
// its device IDs in their order, both vectors are hooked, and the VBE mode list and
// mode information are answered through the card's VGA BIOS.
#include "tests/expected/expected_text.h"
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

// The PCI BIOS logs every device it does not find; the search goes 0009, 0005,
// 0004, 0003 and stops at the first one present.
std::vector<std::string> ids_searched_in_vain(const std::vector<bochs::LogLine>& section) {
    std::vector<std::string> ids;
    const std::string prefix = "PCI device 121a:";
    for (const bochs::LogLine& line : section)
        if (line.Module == "BIOS" && line.Text.rfind(prefix, 0) == 0 &&
            line.Text.find("not found") != std::string::npos)
            ids.push_back(line.Text.substr(prefix.size(), 4));
    return ids;
}

uint16_t segment_of(const std::string& far_address) {
    return uint16_t(std::stoul(far_address.substr(0, 4), nullptr, 16));
}

class VoodooInstall : public VoodooRun {};

TEST_P(VoodooInstall, FindsTheCardThroughThePciBiosAndHooksBothVectors) {
    auto r = run("install", {"QCLIENT vectors", "QUORVEL", "QCLIENT pci vectors arena"});
    EXPECT_NE(r.Console.find("> QUORVEL.COM\n" + expected_text::status() + "< exit=01 resident\n"),
              std::string::npos)
        << r.Console;
    EXPECT_NE(r.Console.find("< exit=01 resident\n"), std::string::npos) << r.Console;
    EXPECT_EQ(r.Console.find("No Voodoo3/Banshee found!"), std::string::npos);

    bool banshee = GetParam() == bochs::CardModel::Banshee;
    std::vector<std::string> expected_misses =
        banshee ? std::vector<std::string>{"0009", "0005", "0004"}
                : std::vector<std::string>{"0009"};
    EXPECT_EQ(ids_searched_in_vain(bochs::log_section(r.Log, "> QUORVEL.COM")), expected_misses);
    auto pci = client_readings(r.Console, "pci");
    EXPECT_EQ(hex(pci, "pci.device"), banshee ? 0x0003u : 0x0005u);
    EXPECT_EQ(hex(pci, "pci.config18"), 0x0000C101u);

    auto before = client_readings(r.Console, "vectors", 0);
    auto after = client_readings(r.Console, "vectors", 1);
    // The resident copy's PSP: the block that the client's chain walk names QUORVEL.
    uint16_t resident_psp = 0;
    for (const bochs::ArenaBlock& block : bochs::arena_blocks(r.Console))
        if (block.Name == "QUORVEL") resident_psp = uint16_t(block.Segment + 1);
    ASSERT_NE(resident_psp, 0) << r.Console;
    EXPECT_EQ(segment_of(after["vector.10"]), resident_psp);
    EXPECT_EQ(segment_of(after["vector.08"]), resident_psp);
    EXPECT_NE(before["vector.10"], after["vector.10"]);
    EXPECT_NE(before["vector.08"], after["vector.08"]);
}

TEST_P(VoodooInstall, AnswersTheModeListAndModeInformationThroughTheCardsBios) {
    auto r = run("vbe_info", {"QCLIENT info 105", "QUORVEL",
                              "QCLIENT vbe info 122 info 12B info 12A info 105 info 101"});
    auto vbe = client_readings(r.Console, "vbe");
    EXPECT_EQ(hex(vbe, "vbe.status"), 0x004Fu);
    EXPECT_EQ(vbe["vbe.signature"], "VESA");
    EXPECT_EQ(hex(vbe, "vbe.memory"), 0x0100u);  // 16 MB in 64 KB units
    EXPECT_EQ(vbe["vbe.modes"], "0105 0117 0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C "
                                "012D 012E 012F 0130 0131 FFFF");

    struct Expected {
        const char* Mode;
        const char* Pitch;
        const char* Width;
        const char* Height;
        const char* Bpp;
        const char* Pages;  // of 16 MB, at most 64
    };
    for (const Expected& e : {Expected{"122", "640", "640", "200", "8", "63"},
                              Expected{"12B", "1280", "640", "480", "16", "26"},
                              Expected{"12A", "640", "640", "480", "8", "53"}}) {
        auto info = client_readings(r.Console, std::string("info ") + e.Mode);
        SCOPED_TRACE(e.Mode);
        EXPECT_EQ(hex(info, "info.status"), 0x004Fu);
        EXPECT_EQ(info["info.pitch"], e.Pitch);
        EXPECT_EQ(info["info.width"], e.Width);
        EXPECT_EQ(info["info.height"], e.Height);
        EXPECT_EQ(info["info.bpp"], e.Bpp);
        EXPECT_EQ(info["info.pages"], e.Pages);
    }
    // The card's own 1024 x 768 mode is passed through as its BIOS describes it;
    // the real mode under the added ones is not offered itself.
    EXPECT_EQ(client_readings(r.Console, "info 105", 1), client_readings(r.Console, "info 105", 0));
    auto refused = client_readings(r.Console, "info 101");
    EXPECT_EQ(hex(refused, "info.status"), 0x014Fu);
    EXPECT_EQ(refused["info.buffer"], "untouched");
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooInstall,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

// On a PC whose PCI bus has no Voodoo, the program says so and does not stay.
TEST(VoodooDetection, PlainVgaWithoutTheCardIsNotInstalled) {
    bochs::RunSetup setup;
    setup.Card = bochs::CardModel::None;
    setup.Programs = {{"QUORVEL.COM", bochs::read_binary(BOCHS_QUORVEL_COM)},
                      {"QCLIENT.COM", bochs::read_binary(BOCHS_CLIENT_COM)}};
    setup.Commands = {"QCLIENT vectors", "QUORVEL", "QCLIENT vectors"};
    auto r = bochs::run_bochs("no_card", setup);
    EXPECT_TRUE(r.EndedCleanly) << r.ExitStatus << " " << r.Directory;
    EXPECT_NE(r.Console.find("> QUORVEL.COM\nNo Voodoo3/Banshee found!\n< exit="),
              std::string::npos)
        << r.Console;
    EXPECT_EQ(r.Console.find("resident"), std::string::npos);
    EXPECT_EQ(client_readings(r.Console, "vectors", 1), client_readings(r.Console, "vectors", 0));
    EXPECT_EQ(ids_searched_in_vain(bochs::log_section(r.Log, "> QUORVEL.COM")),
              (std::vector<std::string>{"0009", "0005", "0004", "0003"}));
}

}  // namespace
}  // namespace voodoo
