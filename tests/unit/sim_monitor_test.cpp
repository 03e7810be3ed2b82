// The display analyser: the pixel clock, the character width, the totals with the
// overflow and extension bits, the sync pulses and what else the monitor sees.
#include "platform/sim/pc.h"
#include <gtest/gtest.h>

namespace {

class SimMonitor : public ::testing::Test {
protected:
    sim::Pc pc;
    // The registers of the 640x200 arcade timing as the system writes them for a VBE
    // mode: 896 x 263 pixels and lines, sync at 768-848 and 221-223, 8-dot characters,
    // the card's synthesiser at N=79, M=20, K=4, extended CRTC on.
    void program_640x200() {
        const uint8_t crtc[][2] = {{0x00, 0x6B}, {0x01, 0x4F}, {0x02, 0x60}, {0x03, 0x8F},
                                   {0x04, 0x60}, {0x05, 0x8A}, {0x06, 0x05}, {0x07, 0x01},
                                   {0x09, 0x40}, {0x10, 0xDD}, {0x11, 0x8F}, {0x12, 0xC7},
                                   {0x15, 0xC8}, {0x16, 0x06}, {0x1A, 0xA0}, {0x1B, 0x00}};
        for (const auto& r : crtc) pc.set_crtc(r[0], r[1]);
        pc.set_seq(0x01, 0x01);
        pc.set_misc(0xEF);
        pc.set_card_reg(0x40, 0x4D4A);
        pc.set_card_reg(0x28, 0x40);
        pc.set_card_reg(0x5C, 0x81);
    }
};

TEST_F(SimMonitor, The640x200ArcadeTimingReachesTheMonitorAt15kHz) {
    program_640x200();
    sim::MonitorView v = pc.monitor();
    EXPECT_NEAR(v.clock_hz, 14318180.0 * 79 / (20 * 4), 0.01);
    EXPECT_EQ(v.htotal, 896);
    EXPECT_EQ(v.vtotal, 263);
    EXPECT_EQ(v.active_width, 640);
    EXPECT_EQ(v.active_height, 200);
    EXPECT_EQ(v.hsync_start, 768);
    EXPECT_EQ(v.hsync_end, 848);
    EXPECT_EQ(v.vsync_start, 221);
    EXPECT_EQ(v.vsync_end, 223);
    EXPECT_EQ(v.hblank_start, 768);
    EXPECT_EQ(v.hblank_end, 888);
    EXPECT_EQ(v.vblank_start, 200);
    EXPECT_EQ(v.vblank_end, 262);
    EXPECT_TRUE(v.hsync_negative);
    EXPECT_TRUE(v.vsync_negative);
    EXPECT_FALSE(v.double_scan);
    EXPECT_FALSE(v.interlace);
    EXPECT_EQ(v.char_width, 8);
    EXPECT_NEAR(v.hfreq_hz, 15780.4, 0.1);
    EXPECT_NEAR(v.vfreq_hz, 60.00, 0.01);
}

TEST_F(SimMonitor, ClockSelectAndTheSequencersDivider) {
    program_640x200();
    struct Case {
        uint8_t misc_clock;
        uint8_t seq1;
        double clock;
        int char_width;
    };
    const Case cases[] = {
        {0x00, 0x01, 25175000, 8},
        {0x04, 0x00, 28322000, 9},
        {0x00, 0x09, 12587500, 8},
        {0x04, 0x08, 14161000, 9},
        {0x0C, 0x09, 14318180.0 * 79 / 160, 8},
        {0x08, 0x01, 0, 8},
    };
    for (const Case& c : cases) {
        pc.set_misc(uint8_t((0xE3 & ~0x0C) | c.misc_clock));
        pc.set_seq(0x01, c.seq1);
        sim::MonitorView v = pc.monitor();
        EXPECT_NEAR(v.clock_hz, c.clock, 0.01) << int(c.misc_clock) << " " << int(c.seq1);
        EXPECT_EQ(v.char_width, c.char_width);
        EXPECT_EQ(v.htotal, 112 * c.char_width);
    }
}

// The extensions take part while vgaInit0 enables them (bit 6) without the alternate
// read-back (bit 10).
TEST_F(SimMonitor, ExtensionBitsCountOnlyWithExtendedCrtcEnabled) {
    program_640x200();
    pc.set_crtc(0x1A, 0xA0 | 0x01 | 0x04 | 0x10 | 0x40);  // high bits of total, display end, starts
    pc.set_crtc(0x1B, 0x01 | 0x04 | 0x10 | 0x40);
    for (uint32_t vga_init0 : {0x40u, 0x140u, 0x1140u}) {
        SCOPED_TRACE(vga_init0);
        pc.set_card_reg(0x28, vga_init0);
        sim::MonitorView v = pc.monitor();
        EXPECT_EQ(v.htotal, (0x6B + 256 + 5) * 8);
        EXPECT_EQ(v.active_width, (0x4F + 256 + 1) * 8);
        EXPECT_EQ(v.hsync_start, (0x60 + 256) * 8);
        EXPECT_EQ(v.hblank_start, (0x60 + 256) * 8);
        EXPECT_EQ(v.vtotal, 263 + 1024);
        EXPECT_EQ(v.active_height, 200 + 1024);
        EXPECT_EQ(v.vsync_start, 221 + 1024);
        EXPECT_EQ(v.vblank_start, 200 + 1024);
    }
    for (uint32_t vga_init0 : {0x0u, 0x440u, 0x400u}) {
        SCOPED_TRACE(vga_init0);
        pc.set_card_reg(0x28, vga_init0);
        sim::MonitorView v = pc.monitor();
        EXPECT_EQ(v.htotal, 896);
        EXPECT_EQ(v.vtotal, 263);
        EXPECT_EQ(v.hsync_end, 848);
        EXPECT_EQ(v.hblank_start, 768);
        EXPECT_EQ(v.vblank_start, 200);
    }
}

// With the extensions the blanking end compares seven bits (CRTC 0x1A bit 5 as bit
// 6) and the sync end six (CRTC 0x1A bit 7 as bit 5); a stale bit puts the end beyond
// the line, where the counter never gets: the blanking does not end.
TEST_F(SimMonitor, TheExtensionsWidenTheEndCompares) {
    program_640x200();
    pc.set_crtc(0x1A, 0x00);
    sim::MonitorView v = pc.monitor();
    EXPECT_EQ(v.hblank_end, (111 + 64) * 8);
    EXPECT_EQ(v.hsync_end, (106 + 32) * 8);
    EXPECT_GT(v.hblank_end, v.htotal);
    pc.set_card_reg(0x28, 0);  // the VGA's six and five bits
    v = pc.monitor();
    EXPECT_EQ(v.hblank_end, 888);
    EXPECT_EQ(v.hsync_end, 848);
}

// The end compare begins on the count after the start, so an end register whose bits
// equal the start's gives the longest interval the compare allows, never an empty one
// (a VGA register reference: 1 to 32 character clocks of horizontal sync, 1 to 64 of
// blanking, 1 to 16 lines of vertical sync). Without the extensions: 0x60 starts the
// horizontal sync and blanking, 221 (0xDD) the vertical sync, 200 the vertical blanking.
TEST_F(SimMonitor, EndsAreTheFirstMatchAfterTheStart) {
    struct Case {
        uint8_t index, value;
        int sim::MonitorView::*end;
        int expected;
    };
    const Case cases[] = {
        {0x05, 0x80, &sim::MonitorView::hsync_end, (0x60 + 32) * 8},  // bits 0 equal 0x60's
        {0x05, 0x9F, &sim::MonitorView::hsync_end, (0x60 + 31) * 8},
        {0x05, 0x81, &sim::MonitorView::hsync_end, (0x60 + 1) * 8},
        {0x03, 0x80, &sim::MonitorView::hblank_end, (0x60 + 64) * 8},  // 0x20 with 0x05 bit 7
        {0x03, 0x81, &sim::MonitorView::hblank_end, (0x60 + 1) * 8},
        {0x11, 0x8D, &sim::MonitorView::vsync_end, 221 + 16},  // bits 0xD equal 221's
        {0x11, 0x8C, &sim::MonitorView::vsync_end, 236},
        {0x11, 0x8E, &sim::MonitorView::vsync_end, 222},
        {0x16, 0xC8, &sim::MonitorView::vblank_end, 200 + 256},  // 200 is 0xC8
        {0x16, 0xC9, &sim::MonitorView::vblank_end, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.index) << "=" << int(c.value));
        program_640x200();
        pc.set_card_reg(0x28, 0);  // the VGA's own compare widths
        pc.set_crtc(c.index, c.value);
        EXPECT_EQ(pc.monitor().*c.end, c.expected);
    }
}

TEST_F(SimMonitor, TheRetraceSkewDelaysTheHorizontalPulse) {
    program_640x200();
    pc.set_crtc(0x05, 0xCA);  // skew 2 character clocks
    sim::MonitorView v = pc.monitor();
    EXPECT_EQ(v.hsync_start, 768 + 16);
    EXPECT_EQ(v.hsync_end, 848 + 16);
}

TEST_F(SimMonitor, DoubleScanInterlaceAndPolarities) {
    program_640x200();
    pc.set_crtc(0x09, 0xC0);
    EXPECT_TRUE(pc.monitor().double_scan);
    pc.set_crtc(0x09, 0x40);
    pc.set_card_reg(0x5C, 0x91);  // the video processor's half mode
    EXPECT_TRUE(pc.monitor().double_scan);
    pc.set_card_reg(0x5C, 0x89);  // interlaced fields: the CRTC counts the frame, two fields
    sim::MonitorView v = pc.monitor();
    EXPECT_TRUE(v.interlace);
    EXPECT_FALSE(v.double_scan);
    EXPECT_EQ(v.vtotal, 263);
    EXPECT_NEAR(v.vfreq_hz, v.hfreq_hz / 131.5, 1e-9);
    pc.set_card_reg(0x5C, 0x88);  // the video processor off: the VGA core has no fields
    EXPECT_FALSE(pc.monitor().interlace);
    pc.set_card_reg(0x5C, 0x89);
    pc.set_misc(0x2F);
    v = pc.monitor();
    EXPECT_FALSE(v.hsync_negative);
    EXPECT_FALSE(v.vsync_negative);
    pc.set_misc(0x6F);
    EXPECT_TRUE(pc.monitor().hsync_negative);
    EXPECT_FALSE(pc.monitor().vsync_negative);
}

}  // namespace
