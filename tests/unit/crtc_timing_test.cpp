#include "tests/unit/card_fixture.h"
#include "tests/unit/write_order.h"
#include "timing/builtin_timings.h"
#include "timing/crtc_timing.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

class CrtcTiming : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        for (uint8_t i = 0; i < 0x19; i++) pc.set_crtc(i, 0x00);
        pc.set_crtc(0x11, 0x80);  // write-protected
        pc.set_crtc(0x13, 0x55);
        pc.clear_port_log();
    }
};

// The 640x200 timing from registers that held 0: opened first, each value's high bits
// after its low byte, and the values it leaves (0x11 still open for what follows).
TEST_F(CrtcTiming, BuiltIn640x200) {
    program_crtc_timing(DefaultTiming, Placement{});
    std::vector<RegWrite> w = writes();
    expect_unprotected_first(w);
    expect_high_bits_after_low_bytes(w);
    struct Held {
        uint8_t index, value;
    };
    const Held held[] = {
        {0x00, 0x6B}, {0x01, 0x4F}, {0x02, 0x50}, {0x03, 0x8F}, {0x04, 0x60},  // horizontal
        {0x05, 0x8A}, {0x06, 0x05}, {0x07, 0x01}, {0x09, 0x00}, {0x10, 0xDD},  // vertical
        {0x11, 0x0F}, {0x12, 0xC7}, {0x15, 0xC8}, {0x16, 0x06}, {0x13, 0x55},  // offset kept
    };
    for (const Held& h : held) EXPECT_EQ(pc.crtc(h.index), h.value) << std::hex << int(h.index);
}

// The fixed bits and the bits kept from the registers as they were.
TEST_F(CrtcTiming, KeepsUnownedBits) {
    pc.set_crtc(0x11, 0xF0);
    pc.set_crtc(0x07, 0x10);  // line compare bit 8
    pc.set_crtc(0x09, 0xFF);  // double scan, line compare bit 9, character height
    program_crtc_timing(DefaultTiming, Placement{});
    EXPECT_EQ(pc.crtc(0x11), 0x7F);
    EXPECT_EQ(pc.crtc(0x07), 0x11);
    EXPECT_EQ(pc.crtc(0x09), 0x5F);
}

TEST_F(CrtcTiming, Skews) {
    struct Case {
        int16_t sync_delay, disp_delay;
        uint8_t crtc03, crtc05;
    };
    const Case cases[] = {
        {2, 1, 0xAF, 0xCA}, {0, 5, 0xAF, 0x8A}, {3, 3, 0xEF, 0xEA}, {-1, 0, 0x8F, 0xEA}};
    for (const Case& c : cases) {
        program_crtc_timing(DefaultTiming, Placement{0, 0, c.sync_delay, c.disp_delay});
        EXPECT_EQ(pc.crtc(0x03), c.crtc03) << c.sync_delay << " " << c.disp_delay;
        EXPECT_EQ(pc.crtc(0x05), c.crtc05) << c.sync_delay << " " << c.disp_delay;
    }
}

// Vertical values above 255 and 511 reach the overflow bits and CRTC 0x09 bit 5.
TEST_F(CrtcTiming, HighVerticalBits) {
    TimingRecord t = DefaultTiming;
    t.VTotal = 2 + 0x3FF;    // 0x3FF
    t.VDispEnd = 1 + 0x2AA;  // bit 9 set, bit 8 clear
    t.VBlankStart = 0x355;   // both
    t.VSyncStart = 0x100;    // bit 8 only
    t.VSyncEnd = 0x10A;
    t.VBlankEnd = 0x3F0;
    program_crtc_timing(t, Placement{});
    EXPECT_EQ(pc.crtc(0x06), 0xFF);
    EXPECT_EQ(pc.crtc(0x12), 0xAA);
    EXPECT_EQ(pc.crtc(0x15), 0x55);
    EXPECT_EQ(pc.crtc(0x10), 0x00);
    EXPECT_EQ(pc.crtc(0x16), 0xF0);
    EXPECT_EQ(pc.crtc(0x11), 0x0A);
    // VTotal bits 8/9 -> 0 and 5, VDispEnd 9 -> 6, VBlankStart 8 -> 3, VSyncStart 8 -> 2.
    EXPECT_EQ(pc.crtc(0x07), 0x01 | 0x20 | 0x40 | 0x08 | 0x04);
    EXPECT_EQ(pc.crtc(0x09), 0x20);
}

TEST_F(CrtcTiming, ExtendedRegisters) {
    program_extended_crtc(DefaultTiming);
    EXPECT_EQ(writes(), (std::vector<RegWrite>{crtc(0x1A, 0xA0), crtc(0x1B, 0x00)}));

    // Totals beyond the standard fields: each high bit to its own place.
    TimingRecord t = DefaultTiming;
    t.HTotal = (0x100 + 5) * 8;  // register value 0x100
    t.HDispEnd = (0x100 + 1) * 8;
    t.HBlankStart = 0x100 * 8;
    t.HBlankEnd = 0x3F * 8;  // bit 6 clear, bit 5 set
    t.HSyncStart = 0x100 * 8;
    t.HSyncEnd = 0x1F * 8;  // bit 5 clear
    t.VTotal = 0x400 + 2;
    t.VDispEnd = 0x400 + 1;
    t.VBlankStart = 0x400;
    t.VSyncStart = 0x400;
    pc.clear_port_log();
    program_extended_crtc(t);
    EXPECT_EQ(writes(), (std::vector<RegWrite>{crtc(0x1A, 0x55), crtc(0x1B, 0x55)}));
}

TEST_F(CrtcTiming, SyncPolarity) {
    struct Case {
        int16_t h, v;
        uint8_t before, after;
    };
    const Case cases[] = {
        {1, 1, 0x2F, 0xEF}, {0, 0, 0xEF, 0x2F}, {2, 0, 0x23, 0x63}, {0, -1, 0x6F, 0xAF}};
    for (const Case& c : cases) {
        pc.set_misc(c.before);
        pc.clear_port_log();
        set_sync_polarity(c.h, c.v);
        EXPECT_EQ(writes(), (std::vector<RegWrite>{misc(c.after)})) << c.h << " " << c.v;
    }
}

}  // namespace
