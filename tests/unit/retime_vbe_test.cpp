// The re-timing of VBE modes: every built-in timing on the monitor, the blanking, the
// interlaced stride and double scan; and the text modes' fixed clock and its window.
#include "hw/voodoo.h"
#include "tests/unit/retime_fixture.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Every built-in timing reaches the monitor at its line rate and 60 Hz, with the
// picture of its size (one field of the interlaced ones).
TEST_F(Retime, VbeModeMonitorForEveryBuiltInTiming) {
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Timing; e++) {
        const TimingRecord& t = *e->Timing;
        bios_mode(0x4F02, choose_real_mode(e->Width, e->Height, 8));
        retime_vbe_mode(e->Width, e->Height, Placement{}, 0);
        sim::MonitorView m = pc.monitor();
        EXPECT_NEAR(m.hfreq_hz, t.HorzHZ, 5) << e->Width << "x" << e->Height;
        EXPECT_NEAR(m.vfreq_hz, 60.0, 0.05) << e->Width << "x" << e->Height;
        EXPECT_EQ(m.active_width, e->Width) << e->Width << "x" << e->Height;
        EXPECT_EQ(m.active_height, t.VDispEnd) << e->Width << "x" << e->Height;
        EXPECT_EQ(m.htotal, t.HTotal);
        EXPECT_EQ(m.vtotal, t.VTotal);
        EXPECT_EQ(m.hsync_start, t.HSyncStart);
        EXPECT_EQ(m.hsync_end, t.HSyncEnd);
        EXPECT_EQ(m.vsync_start, t.VSyncStart);
        EXPECT_EQ(m.vsync_end, t.VSyncEnd);
        EXPECT_TRUE(m.hsync_negative);
        EXPECT_TRUE(m.vsync_negative);
        EXPECT_FALSE(m.double_scan);
    }
}

// The blanking follows the moved sync pulse and the totals, whatever the record holds.
TEST_F(Retime, VbeModeRederivesBlanking) {
    TimingRecord t = DefaultTiming;
    t.HBlankStart = 656;
    t.HBlankEnd = 872;
    t.VBlankStart = 204;
    t.VBlankEnd = 250;
    add_timing(t);
    bios_mode(0x4F02, 0x101);
    retime_vbe_mode(640, 200, Placement{16, 8, 0, 0}, 0);
    EXPECT_EQ(pc.crtc(0x04), 784 / 8);
    EXPECT_EQ(pc.crtc(0x02), 784 / 8);            // HBlankStart = HSyncStart
    EXPECT_EQ(pc.crtc(0x03) & 0x1F, 111 & 0x1F);  // HBlankEnd = HTotal - 8
    EXPECT_EQ(pc.crtc(0x15), 200);                // VBlankStart = VDispEnd
    EXPECT_EQ(pc.crtc(0x16), 262 & 0xFF);         // VBlankEnd = VTotal - 1
    EXPECT_EQ(pc.crtc(0x10), 229);

    bios_mode(0x4F02, 0x101);
    retime_vbe_mode(640, 240, Placement{}, 0);
    EXPECT_EQ(pc.crtc(0x02), 752 / 8);
}

// Interlace doubles the card's stride once, however often the mode is re-timed.
TEST_F(Retime, VbeInterlacedDoublesTheStrideOnce) {
    bios_mode(0x4F02, 0x101);
    uint32_t stride = pc.card_reg(0xE8);
    retime_vbe_mode(640, 480, Placement{}, 0);
    EXPECT_EQ(pc.card_reg(0xE8), 2 * stride);
    EXPECT_EQ(voodoo_stride_doubled(), 1);
    EXPECT_EQ(voodoo_get_desktop_stride(), stride);
    retime_vbe_mode(640, 480, Placement{}, 0);
    EXPECT_EQ(pc.card_reg(0xE8), 2 * stride);
    EXPECT_EQ(pc.card_reg(0x98), 640u | (480u << 12));
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.hfreq_hz, 15780, 5);
    EXPECT_EQ(m.active_height, 240);
    retime_vbe_mode(640, 200, Placement{}, 0);
    EXPECT_EQ(pc.card_reg(0xE8), stride);
    EXPECT_EQ(voodoo_stride_doubled(), 0);
}

// Double scan goes to the video processor in VBE modes and to both the CRTC and the
// video processor in VGA graphics modes.
TEST_F(Retime, DoubleScanTiming) {
    TimingRecord t = DefaultTiming;
    t.Height = 100;
    t.DoubleScan = 1;
    add_timing(t);

    bios_mode(0x4F02, 0x101);
    retime_vbe_mode(640, 100, Placement{}, 0);
    EXPECT_EQ(pc.card_reg(0x5C) & 0x11, 0x11u);
    EXPECT_EQ(pc.card_reg(0x98), 640u | (200u << 12));
    EXPECT_EQ(pc.crtc(0x09) & 0x80, 0);

    bios_mode(0x0012);
    retime_vga_picture(640, 100, Placement{}, 0);
    EXPECT_EQ(pc.card_reg(0x5C) & 0x10, 0x10u);
    EXPECT_EQ(pc.crtc(0x09) & 0x80, 0x80);
    EXPECT_TRUE(pc.monitor().double_scan);
}

// The text modes run from the card's fixed crystal clock.
TEST_F(Retime, Text80UsesTheFixedClock) {
    bios_mode(0x0003);
    retime_vga_picture(640, 200, Placement{}, 8);
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.clock_hz, 14161000, 1);
    EXPECT_EQ(m.char_width, 8);
}

// The window is judged on the achieved clock: 13999822 Hz and 14318000 Hz lie outside
// it, 14002161 Hz inside.
TEST_F(Retime, Text80ClockWindow) {
    struct Case {
        int32_t clock;
        bool fixed;
    };
    for (const Case& c : {Case{13999822, false}, Case{14002161, true}, Case{14318000, false}}) {
        replace_record_640x200(Text80Record, c.clock);
        bios_mode(0x0003);
        retime_vga_picture(640, 200, Placement{}, 8);
        expect_timing_write_order(writes());
        EXPECT_EQ(written(writes(), RegGroup::Card, PllCtrl0), !c.fixed) << c.clock;
        EXPECT_EQ(pc.misc() & 0x0C, c.fixed ? 0x04 : 0x0C) << c.clock;
        EXPECT_EQ(pc.seq(0x01) & 0x08, c.fixed ? 0x08 : 0x00) << c.clock;
        // The card's crystal runs at 14.31818 MHz, a little above the nominal 14.318.
        EXPECT_NEAR(pc.monitor().clock_hz, c.fixed ? 14161000 : c.clock, 200) << c.clock;
    }
}

// The carry out of bit 7 of the doubled offset is lost.
TEST_F(Retime, GraphicsInterlacedOffsetWrapsAt8Bits) {
    bios_mode(0x0012);
    pc.set_crtc(0x13, 0x90);
    retime_vga_picture(640, 480, Placement{}, 0);
    EXPECT_EQ(pc.crtc(0x13), 0x20);
}

}  // namespace
