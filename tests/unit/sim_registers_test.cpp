// The simulated VGA and card registers as programs reach them through ports: the
// port log, the CRTC's write protection and its two addresses, the attribute
// flip-flop, the separate misc ports, and the card's 32-bit window.
#include "platform/sim/pc.h"
#include <gtest/gtest.h>

namespace {

using sim::PortAccess;

class SimRegisters : public ::testing::Test {
protected:
    sim::Pc pc;
    void crtc_out(uint16_t base, uint8_t index, uint8_t value) {
        pc.out8(base, index);
        pc.out8(uint16_t(base + 1), value);
    }
    uint8_t crtc_in(uint16_t base, uint8_t index) {
        pc.out8(base, index);
        return pc.in8(uint16_t(base + 1));
    }
};

TEST_F(SimRegisters, PortLogHoldsEveryAccessInOrderWithItsWidth) {
    uint16_t io = pc.config().io_base;
    pc.clear_port_log();
    pc.out8(0x3C4, 0x01);
    uint8_t seq1 = pc.in8(0x3C5);
    pc.out32(uint16_t(io + 0x5C), 0x12345678);
    uint32_t proc = pc.in32(uint16_t(io + 0x5C));
    const std::vector<PortAccess> expected = {
        {PortAccess::Write, 8, 0x3C4, 0x01},
        {PortAccess::Read, 8, 0x3C5, seq1},
        {PortAccess::Write, 32, uint16_t(io + 0x5C), 0x12345678},
        {PortAccess::Read, 32, uint16_t(io + 0x5C), 0x12345678},
    };
    EXPECT_EQ(pc.port_log(), expected);
    EXPECT_EQ(proc, 0x12345678u);
    EXPECT_EQ(seq1, pc.seq(0x01));
}

TEST_F(SimRegisters, ProtectionGuardsCrtc0To7ButNotTheLineCompareBit) {
    pc.set_crtc(0x11, 0x80);
    for (uint8_t index = 0; index <= 0x07; ++index) pc.set_crtc(index, 0x00);
    for (uint8_t index = 0; index <= 0x07; ++index) crtc_out(0x3D4, index, 0xFF);
    for (uint8_t index = 0; index <= 0x06; ++index) EXPECT_EQ(pc.crtc(index), 0x00) << int(index);
    EXPECT_EQ(pc.crtc(0x07), 0x10);
    crtc_out(0x3D4, 0x08, 0x5A);  // outside the protected range
    EXPECT_EQ(pc.crtc(0x08), 0x5A);

    crtc_out(0x3D4, 0x11, 0x0E);  // protection off, written through the port
    crtc_out(0x3D4, 0x00, 0x6B);
    crtc_out(0x3D4, 0x07, 0x21);
    EXPECT_EQ(pc.crtc(0x00), 0x6B);
    EXPECT_EQ(pc.crtc(0x07), 0x21);
}

TEST_F(SimRegisters, TheCardsExtensionRegistersAreOrdinaryCrtcRegisters) {
    crtc_out(0x3D4, 0x1A, 0xA0);
    crtc_out(0x3D4, 0x1B, 0x55);
    EXPECT_EQ(crtc_in(0x3D4, 0x1A), 0xA0);
    EXPECT_EQ(crtc_in(0x3D4, 0x1B), 0x55);
}

TEST_F(SimRegisters, MiscBit0MovesTheCrtcAndInputStatusPorts) {
    pc.out8(0x3C2, 0x66);  // monochrome addressing
    EXPECT_EQ(pc.in8(0x3CC), 0x66);
    crtc_out(0x3B4, 0x13, 0x28);
    EXPECT_EQ(pc.crtc(0x13), 0x28);
    crtc_out(0x3D4, 0x13, 0x77);  // not decoded now
    EXPECT_EQ(pc.crtc(0x13), 0x28);
    EXPECT_EQ(pc.in8(0x3D5), 0xFF);

    pc.out8(0x3C0, 0x30);  // index with the flip-flop at index
    pc.in8(0x3DA);         // not decoded: the flip-flop stays at data
    pc.out8(0x3C0, 0x41);
    EXPECT_EQ(pc.attr(0x10), 0x41);

    pc.out8(0x3C2, 0x67);  // the very next access goes to the colour ports
    crtc_out(0x3D4, 0x13, 0x50);
    EXPECT_EQ(pc.crtc(0x13), 0x50);
}

TEST_F(SimRegisters, ReadingInputStatusResetsTheAttributeFlipFlop) {
    pc.in8(0x3DA);
    pc.out8(0x3C0, 0x30);
    pc.out8(0x3C0, 0x01);
    EXPECT_EQ(pc.attr(0x10), 0x01);
    pc.out8(0x3C0, 0x32);  // an index write left pending ...
    pc.in8(0x3DA);         // ... is abandoned: the next write is an index again
    pc.out8(0x3C0, 0x31);
    pc.out8(0x3C0, 0x07);
    EXPECT_EQ(pc.attr(0x11), 0x07);
    pc.out8(0x3C0, 0x31);
    EXPECT_EQ(pc.in8(0x3C0), 0x31);
    EXPECT_EQ(pc.in8(0x3C1), 0x07);
}

TEST_F(SimRegisters, MiscIsWrittenAt3C2AndReadAt3CC) {
    pc.out8(0x3C2, 0xEF);
    EXPECT_EQ(pc.misc(), 0xEF);
    EXPECT_EQ(pc.in8(0x3CC), 0xEF);
    EXPECT_EQ(pc.in8(0x3C2), 0x00);  // input status 0, not the register written there
}

TEST_F(SimRegisters, CardWindowIs32BitsWideWithByteLanes) {
    uint16_t io = pc.config().io_base;
    pc.out32(uint16_t(io + 0xE8), 0x00007FFF);
    EXPECT_EQ(pc.card_reg(0xE8), 0x7FFFu);
    pc.out8(uint16_t(io + 0xE9), 0x12);
    EXPECT_EQ(pc.card_reg(0xE8), 0x12FFu);
    EXPECT_EQ(pc.in8(uint16_t(io + 0xE8)), 0xFF);
    pc.set_card_reg(0x98, 0x001E0140);
    EXPECT_EQ(pc.in32(uint16_t(io + 0x98)), 0x001E0140u);
}

TEST(SimNoCard, NothingAnswersAtTheWindow) {
    sim::PcConfig config;
    config.card = sim::CardKind::None;
    sim::Pc pc(config);
    pc.out32(uint16_t(config.io_base + 0x5C), 1);
    EXPECT_EQ(pc.in32(uint16_t(config.io_base + 0x5C)), 0xFFFFFFFFu);
}

}  // namespace
