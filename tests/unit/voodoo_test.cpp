#include "hw/pll.h"
#include "hw/voodoo.h"
#include "resident/program_state.h"
#include "tests/unit/card_fixture.h"
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr uint16_t IoBase = 0xC100;

// Detection on a PC built from config, with a copy of the program running.
uint16_t detect_on(const sim::PcConfig& config, uint16_t& stored) {
    sim::Pc pc(config);
    sim::ProgramCopy& copy = pc.load_program();
    pc.set_running_copy(&copy);
    copy.state->Voodoo.VoodooIoBase = 0x1234;
    uint16_t found = voodoo_detect();
    stored = copy.state->Voodoo.VoodooIoBase;
    return found;
}

// PCs on which the search finds no card, by the reason.
struct Case {
    const char* name;
    sim::PcConfig config;
    uint16_t base;  // the I/O base found, 0 for none
};

std::vector<Case> missed_cards() {
    sim::PcConfig no_pci;
    no_pci.pci_bios = false;
    sim::PcConfig no_card;
    no_card.card = sim::CardKind::None;
    sim::PcConfig read_fails;
    read_fails.pci_config_read_fails = true;
    sim::PcConfig other_vendor;
    other_vendor.card = sim::CardKind::None;
    other_vendor.extra_pci_devices = {{0x10DE, 0x0005, 0x0000E001}};
    return {
        {"no PCI BIOS", no_pci, 0},
        {"no card", no_card, 0},
        {"read fails", read_fails, 0},
        {"other vendor", other_vendor, 0},
    };
}

TEST(VoodooDetect, Cards) {
    sim::PcConfig banshee;
    banshee.card = sim::CardKind::Banshee;
    banshee.io_base = 0xD000;
    sim::PcConfig odd_base;
    odd_base.card = sim::CardKind::None;
    odd_base.extra_pci_devices = {{0x121A, 0x0004, 0x0000E001}};
    // Both a 0x0009 and the Voodoo3's 0x0005: the earlier ID in the search order wins.
    sim::PcConfig two;
    two.extra_pci_devices = {{0x121A, 0x0009, 0x0000B801}};
    std::vector<Case> cases = {
        {"Voodoo3", {}, IoBase},
        {"Banshee", banshee, 0xD000},
        {"0xE001", odd_base, 0xE000},
        {"two cards", two, 0xB800},
    };
    for (const Case& c : missed_cards()) cases.push_back(c);
    for (const Case& c : cases) {
        uint16_t stored = 0;
        EXPECT_EQ(detect_on(c.config, stored), c.base != 0) << c.name;
        EXPECT_EQ(stored, c.base) << c.name;
    }
}

// Whatever keeps the search from finding a card, the user running the program is told
// the same and nothing stays resident.
TEST(VoodooDetect, ACardNotFoundIsReportedToTheUser) {
    for (const Case& c : missed_cards()) {
        SCOPED_TRACE(c.name);
        sim::Pc pc(c.config);
        FarAddress bios_video = pc.vector(0x10);
        sim::RunResult result = pc.run_program({});
        EXPECT_FALSE(result.resident);
        EXPECT_EQ(pc.console(), "No Voodoo3/Banshee found!\n");
        EXPECT_EQ(pc.vector(0x10).Segment, bios_video.Segment);
        EXPECT_EQ(pc.vector(0x10).Offset, bios_video.Offset);
    }
}

class Voodoo : public CardFixture {};

TEST_F(Voodoo, SetupVgaInit) {
    pc.set_card_reg(0x28, 0x00000100);
    pc.set_card_reg(0x2C, 0xFFFFFFFF);
    voodoo_setup_vga_init();
    EXPECT_EQ(writes(), (std::vector<RegWrite>{card(0x28, 0x00000140), card(0x2C, 0xE01FFFFF)}));
}

TEST_F(Voodoo, DacModeAndHalfModeChangeOneBit) {
    pc.set_card_reg(0x4C, 0x00000003);
    voodoo_set_dac_mode(0);
    EXPECT_EQ(pc.card_reg(0x4C), 0x00000002u);
    voodoo_set_dac_mode(7);
    EXPECT_EQ(pc.card_reg(0x4C), 0x00000003u);
    pc.set_card_reg(0x5C, 0x00000001);
    voodoo_set_half_mode(-1);
    EXPECT_EQ(pc.card_reg(0x5C), 0x00000011u);
    voodoo_set_half_mode(0);
    EXPECT_EQ(pc.card_reg(0x5C), 0x00000001u);
}

// Size, a read back, the video processor off, 2048 reads, and on again.
TEST_F(Voodoo, ScreenSizeRestartsTheVideoProcessor) {
    pc.set_card_reg(0x5C, 0x00040801);
    TimingRecord t{};
    t.Width = 320;
    t.Height = 240;
    t.DoubleScan = 2;
    voodoo_set_screen_size(t.Width, t.Height, t.DoubleScan);
    EXPECT_EQ(writes(), (std::vector<RegWrite>{card(0x98, 0x1E0140), card(0x5C, 0x00040800),
                                               card(0x5C, 0x00040801)}));
    EXPECT_EQ(reads_of(IoBase + 0x98), 1u);
    EXPECT_EQ(reads_of(IoBase + 0x5C), 2049u);
    const auto& log = pc.port_log();
    EXPECT_EQ(log[1].kind, sim::PortAccess::Read);
    EXPECT_EQ(log[1].port, IoBase + 0x98);

    pc.clear_port_log();
    t.DoubleScan = 0;
    t.Width = 640;
    t.Height = 200;
    voodoo_set_screen_size(t.Width, t.Height, t.DoubleScan);
    EXPECT_EQ(pc.card_reg(0x98), 640u | (200u << 12));
}

// A size beyond 12 bits (a user timing can carry any number) stays in its own field.
TEST_F(Voodoo, ScreenSizeFieldsStayApart) {
    TimingRecord t{};
    t.Width = -1;
    t.Height = 5000;
    voodoo_set_screen_size(t.Width, t.Height, t.DoubleScan);
    EXPECT_EQ(pc.card_reg(0x98), 0xFFFu | ((5000u & 0xFFF) << 12));
}

TEST_F(Voodoo, DesktopStride) {
    pc.set_card_reg(0xE8, 0x12348500);
    EXPECT_EQ(voodoo_get_desktop_stride(), 0x0500);
    voodoo_set_desktop_stride(640);
    EXPECT_EQ(pc.card_reg(0xE8), 640u);  // the overlay stride field is written as 0
    voodoo_set_desktop_stride(0xFFFF);
    EXPECT_EQ(pc.card_reg(0xE8), 0x7FFFu);
    EXPECT_EQ(voodoo_max_desktop_stride(), 0x7FFF);

    voodoo_mark_stride_doubled(5);
    EXPECT_EQ(voodoo_stride_doubled(), 1);
    EXPECT_EQ(writes().size(), 2u);  // marking touches no register
    pc.set_card_reg(0xE8, 1280);
    EXPECT_EQ(voodoo_get_desktop_stride(), 640);
    voodoo_set_desktop_stride(640);
    EXPECT_EQ(pc.card_reg(0xE8), 1280u);
    voodoo_mark_stride_doubled(0);
    EXPECT_EQ(voodoo_stride_doubled(), 0);
}

TEST_F(Voodoo, StrideDoubling) {
    pc.set_card_reg(0xE8, 1280);
    voodoo_set_stride_doubling(1);
    EXPECT_EQ(pc.card_reg(0xE8), 2560u);
    EXPECT_EQ(voodoo_stride_doubled(), 1);
    voodoo_set_stride_doubling(1);  // already doubled
    EXPECT_EQ(pc.card_reg(0xE8), 2560u);
    EXPECT_EQ(voodoo_get_desktop_stride(), 1280);
    voodoo_set_stride_doubling(0);
    EXPECT_EQ(pc.card_reg(0xE8), 1280u);
    EXPECT_EQ(voodoo_stride_doubled(), 0);
    pc.clear_port_log();
    voodoo_set_stride_doubling(0);  // already off
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(pc.card_reg(0xE8), 1280u);

    // Off from a doubled register R leaves 2 x floor(R / 4); on wraps at 15 bits.
    voodoo_mark_stride_doubled(1);
    pc.set_card_reg(0xE8, 1286);
    voodoo_set_stride_doubling(0);
    EXPECT_EQ(pc.card_reg(0xE8), 642u);
    pc.set_card_reg(0xE8, 0x6000);
    voodoo_set_stride_doubling(1);
    EXPECT_EQ(pc.card_reg(0xE8), 0x4000u);
}

TEST_F(Voodoo, DisplayStart) {
    voodoo_set_display_start(0x01234567);
    EXPECT_EQ(pc.card_reg(0xE4), 0x00234567u);
    pc.set_card_reg(0xE4, 0xFF876543);
    EXPECT_EQ(voodoo_get_display_start(), 0x00876543u);
}

// The programmable clock selected in the miscellaneous output register, then pllCtrl0.
TEST_F(Voodoo, PllProgram) {
    pc.set_misc(0x23);
    pll_program(PllSetting{211, 30, 4});
    EXPECT_EQ(writes(), (std::vector<RegWrite>{misc(0x2F), card(0x40, 0xD172)}));
    const auto& log = pc.port_log();
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0].kind, sim::PortAccess::Read);
    EXPECT_EQ(log[0].port, 0x3CC);
}

}  // namespace
