#include "hw/platform.h"
#include "hw/vga_registers.h"
#include "tests/unit/card_fixture.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using sim::PortAccess;

PortAccess in(uint16_t port, uint32_t value) { return {PortAccess::Read, 8, port, value}; }
PortAccess out(uint16_t port, uint32_t value) { return {PortAccess::Write, 8, port, value}; }

TEST(CopyBit, ReplacesOneBit) {
    struct Case {
        uint32_t target;
        uint16_t position;
        uint32_t source;
        uint16_t source_bit;
        uint32_t result;
    };
    const Case cases[] =
        {
            {0xA5, 1, 0x100, 8, 0xA7},
            {0xFF, 7, 0, 0, 0x7F},
            {0x00, 9, 0x400, 10, 0x200},
            {0x3FF, 0, 0x3FE, 0, 0x3FE},
            {0, 0, 0x80000000, 31, 1},  // shifted without sign
            {0xFFFFFFFF, 31, 0, 0, 0x7FFFFFFF},
            {0x12, 4, 0xFFFF, 3, 0x12},  // the bit is already what the source says
        };
    for (const Case& c : cases)
        EXPECT_EQ(copy_bit(c.target, c.position, c.source, c.source_bit), c.result)
            << c.target << " " << c.position << " " << c.source << " " << c.source_bit;
}

class VgaRegisters : public CardFixture {};

TEST_F(VgaRegisters, SequencerPortSequence) {
    pc.set_seq(0x01, 0x21);
    seq_write(0x02, 0x0F);
    EXPECT_EQ(seq_read(0x01), 0x21);
    EXPECT_EQ(pc.port_log(), (std::vector<PortAccess>{out(0x3C4, 0x02), out(0x3C5, 0x0F),
                                                      out(0x3C4, 0x01), in(0x3C5, 0x21)}));
    EXPECT_EQ(pc.seq(0x02), 0x0F);
}

// The CRTC base is read from the miscellaneous output register before the index and
// again before the data port.
TEST_F(VgaRegisters, CrtcPortSequenceFollowsAddressing) {
    pc.set_misc(0x66);
    pc.set_crtc(0x13, 0x28);
    crtc_write(0x13, 0x50);
    EXPECT_EQ(pc.port_log(), (std::vector<PortAccess>{in(0x3CC, 0x66), out(0x3B4, 0x13),
                                                      in(0x3CC, 0x66), out(0x3B5, 0x50)}));
    pc.clear_port_log();
    port_write8(0x3C2, 0x67);
    EXPECT_EQ(crtc_read(0x13), 0x50);
    EXPECT_EQ(pc.port_log(),
              (std::vector<PortAccess>{out(0x3C2, 0x67), in(0x3CC, 0x67), out(0x3D4, 0x13),
                                       in(0x3CC, 0x67), in(0x3D5, 0x50)}));
    EXPECT_EQ(crtc_base(), 0x3D4);
    EXPECT_EQ(input_status_port(), 0x3DA);
    port_write8(0x3C2, 0x66);
    EXPECT_EQ(crtc_base(), 0x3B4);
    EXPECT_EQ(input_status_port(), 0x3BA);
}

TEST_F(VgaRegisters, AttributePortSequence) {
    attr_write(0x10, 0x41);
    EXPECT_EQ(attr_read(0x10), 0x41);
    const auto& log = pc.port_log();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].kind, PortAccess::Read);
    EXPECT_EQ(log[0].port, 0x3DA);
    EXPECT_EQ(log[1], out(0x3C0, 0x30));
    EXPECT_EQ(log[2], out(0x3C0, 0x41));
    EXPECT_EQ(log[3].port, 0x3DA);
    EXPECT_EQ(log[4], out(0x3C0, 0x30));
    EXPECT_EQ(log[5], in(0x3C1, 0x41));
    EXPECT_EQ(pc.attr(0x10), 0x41);
}

TEST_F(VgaRegisters, CharacterHeight) {
    struct Case {
        uint16_t lines;
        uint8_t before, after;
    };
    const Case cases[] = {
        {1, 0xE5, 0xE0}, {32, 0xE5, 0xFF}, {0, 0x40, 0x5F}, {8, 0x80, 0x87}, {33, 0x1F, 0x00}};
    for (const Case& c : cases) {
        pc.set_crtc(0x09, c.before);
        set_character_height(c.lines);
        EXPECT_EQ(pc.crtc(0x09), c.after) << c.lines;
        EXPECT_EQ(get_character_height(), (c.after & 0x1F) + 1);
    }
}

TEST_F(VgaRegisters, CharacterWidthAndDotClockDivisor) {
    struct Case {
        void (*set)(uint16_t);
        uint16_t arg;
        uint8_t before, after;
    };
    const Case cases[] = {
        {set_character_width, 8, 0x00, 0x01},   {set_character_width, 9, 0xFF, 0xFE},
        {set_character_width, 0, 0x09, 0x08},   {set_dot_clock_divisor, 2, 0x01, 0x09},
        {set_dot_clock_divisor, 1, 0xFF, 0xF7}, {set_dot_clock_divisor, 4, 0x08, 0x00},
    };
    for (const Case& c : cases) {
        pc.set_seq(0x01, c.before);
        c.set(c.arg);
        EXPECT_EQ(pc.seq(0x01), c.after) << c.arg;
    }
    pc.set_seq(0x01, 0x09);
    EXPECT_EQ(get_character_width(), 8);
    EXPECT_EQ(get_dot_clock_divisor(), 2);
    pc.set_seq(0x01, 0x00);
    EXPECT_EQ(get_character_width(), 9);
    EXPECT_EQ(get_dot_clock_divisor(), 1);
}

TEST_F(VgaRegisters, ProtectionRoundTripKeepsTheRetraceEnd) {
    for (uint8_t before : {0x8E, 0x0E, 0x7F, 0xA3}) {
        pc.set_crtc(0x11, before);
        crtc_unprotect();
        EXPECT_EQ(pc.crtc(0x11), before & 0x7F);
        crtc_protect();
        EXPECT_EQ(pc.crtc(0x11), before | 0x80);
    }
}

TEST_F(VgaRegisters, FixedClocks) {
    struct Case {
        uint16_t clock, divisor;
        uint8_t misc_clock, seq_bit3;
    };
    const Case cases[] = {{0, 1, 0x00, 0}, {1, 1, 0x04, 0}, {0, 2, 0x00, 0x08}, {1, 2, 0x04, 0x08}};
    for (const Case& c : cases) {
        pc.set_misc(0xEF);  // programmable clock selected
        pc.set_seq(0x01, 0x01);
        select_fixed_clock(c.clock, c.divisor);
        EXPECT_EQ(pc.misc(), 0xE3 | c.misc_clock) << c.clock << "/" << c.divisor;
        EXPECT_EQ(pc.seq(0x01), 0x01 | c.seq_bit3) << c.clock << "/" << c.divisor;
    }
}

TEST_F(VgaRegisters, OffsetAndDoubleScan) {
    pc.set_crtc(0x13, 0x28);
    EXPECT_EQ(get_crtc_offset(), 0x28);
    set_crtc_offset(0x90);
    EXPECT_EQ(pc.crtc(0x13), 0x90);
    pc.set_crtc(0x09, 0x41);
    set_double_scan(2);
    EXPECT_EQ(pc.crtc(0x09), 0xC1);
    set_double_scan(0);
    EXPECT_EQ(pc.crtc(0x09), 0x41);
}

}  // namespace
