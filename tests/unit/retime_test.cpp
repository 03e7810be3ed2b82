#include <gtest/gtest.h>
#include <cstdint>
#include <utility>
#include <vector>
#include "hw/voodoo.h"
#include "resident/mode_table.h"
#include "timing/builtin_timings.h"
#include "timing/retime.h"
#include "tests/unit/card_fixture.h"

namespace {

using Regs = std::vector<std::pair<RegGroup, uint16_t>>;

Regs operator+(Regs a, const Regs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Regs C(uint16_t index) { return {{RegGroup::Crtc, index}}; }
Regs S(uint16_t index) { return {{RegGroup::Seq, index}}; }
Regs V(uint16_t offset) { return {{RegGroup::Card, offset}}; }
const Regs Misc = {{RegGroup::Misc, 0}};

// The writes of program_crtc_timing, in order.
const Regs CrtcTimingWrites = C(0x11) + C(0x00) + C(0x01) + C(0x02) + C(0x03) + C(0x05) + C(0x04) + C(0x05) +
                              C(0x06) + C(0x07) + C(0x07) + C(0x12) + C(0x07) + C(0x07) + C(0x15) + C(0x07) +
                              C(0x09) + C(0x16) + C(0x10) + C(0x07) + C(0x11) + C(0x09);
// Then program_extended_crtc's: every sequence writes the card's extension registers
// right after the standard ones.
const Regs TimingWrites = CrtcTimingWrites + C(0x1A) + C(0x1B);
const Regs Synthesiser = Misc + V(0x40) + S(0x01);  // programmable clock, pllCtrl0, divisor 1
const Regs ScreenSize = V(0x98) + V(0x5C) + V(0x5C);

class Retime : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        mode_table_init();
    }

    // A mode set by the card's BIOS alone, as it would be without the resident copy.
    void bios_mode(uint16_t ax, uint16_t bx = 0) {
        RegisterFrame regs{};
        frame_set(regs, Reg::AX, ax);
        frame_set(regs, Reg::BX, bx);
        uint16_t flags = sim::FlagInterrupt;
        pc.call_handler(pc.bios_video_handler(), regs, flags);
        pc.clear_port_log();
    }
    Regs written() { return registers_written(writes()); }

    void replace_640x200(int32_t dot_clock) {
        ModeEntry entry{};
        TimingRecord t = DefaultTiming;
        t.DotClockHZ = dot_clock;
        timing_to_mode_entry(entry, t);
        ASSERT_EQ(mode_table_add(entry), 1);
    }
};

TEST_F(Retime, VbeModeWrites) {
    bios_mode(0x4F02, 0x101);
    EXPECT_EQ(retime_vbe_mode(640, 200, 0, 0, 0, 0), 1);
    EXPECT_EQ(written(), V(0x28) + V(0x2C) + C(0x11) + TimingWrites + V(0x5C) + Misc +
                             V(0x4C) + Misc + V(0x40) + ScreenSize + C(0x11));
    EXPECT_EQ(pc.card_reg(0x40), 0x4D4Au);
    EXPECT_EQ(pc.card_reg(0x98), 640u | (200u << 12));
    EXPECT_EQ(pc.card_reg(0x4C) & 1, 0u);
    EXPECT_EQ(pc.card_reg(0x5C) & 0x11, 0x01u);    // running, no half mode
    EXPECT_EQ(pc.card_reg(0x28) & 0x40, 0x40u);
    EXPECT_EQ(pc.misc() & 0xCC, 0xCC);             // programmable clock, negative syncs
    EXPECT_EQ(pc.crtc(0x11) & 0x80, 0x80);
    EXPECT_EQ(pc.crtc(0x1A), 0xA0);
}

// Every built-in timing reaches the monitor at its line rate and 60 Hz, with the
// picture of its size (one field of the interlaced ones).
TEST_F(Retime, VbeModeMonitorForEveryBuiltInTiming) {
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Timing; e++) {
        const TimingRecord& t = *e->Timing;
        bios_mode(0x4F02, choose_real_mode(e->Width, e->Height, 8));
        retime_vbe_mode(e->Width, e->Height, 0, 0, 0, 0);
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
    ModeEntry entry{};
    TimingRecord t = DefaultTiming;
    t.HBlankStart = 656;
    t.HBlankEnd = 872;
    t.VBlankStart = 204;
    t.VBlankEnd = 250;
    timing_to_mode_entry(entry, t);
    ASSERT_EQ(mode_table_add(entry), 1);
    bios_mode(0x4F02, 0x101);
    retime_vbe_mode(640, 200, 16, 8, 0, 0);
    EXPECT_EQ(pc.crtc(0x04), 784 / 8);
    EXPECT_EQ(pc.crtc(0x02), 784 / 8);            // HBlankStart = HSyncStart
    EXPECT_EQ(pc.crtc(0x03) & 0x1F, 111 & 0x1F);  // HBlankEnd = HTotal - 8
    EXPECT_EQ(pc.crtc(0x15), 200);                // VBlankStart = VDispEnd
    EXPECT_EQ(pc.crtc(0x16), 262 & 0xFF);         // VBlankEnd = VTotal - 1
    EXPECT_EQ(pc.crtc(0x10), 229);

    bios_mode(0x4F02, 0x101);
    retime_vbe_mode(640, 240, 0, 0, 0, 0);
    EXPECT_EQ(pc.crtc(0x02), 752 / 8);
}

// Interlace doubles the card's stride once, however often the mode is re-timed.
TEST_F(Retime, VbeInterlacedDoublesTheStrideOnce) {
    bios_mode(0x4F02, 0x101);
    uint32_t stride = pc.card_reg(0xE8);
    retime_vbe_mode(640, 480, 0, 0, 0, 0);
    EXPECT_EQ(written(), V(0x28) + V(0x2C) + C(0x11) + TimingWrites + V(0x5C) +
                             V(0xE8) + Misc + V(0x4C) + Misc + V(0x40) + ScreenSize + C(0x11));
    EXPECT_EQ(pc.card_reg(0xE8), 2 * stride);
    EXPECT_EQ(voodoo_stride_doubled(), 1);
    EXPECT_EQ(voodoo_get_desktop_stride(), stride);
    retime_vbe_mode(640, 480, 0, 0, 0, 0);
    EXPECT_EQ(pc.card_reg(0xE8), 2 * stride);
    EXPECT_EQ(pc.card_reg(0x98), 640u | (480u << 12));
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.hfreq_hz, 15780, 5);
    EXPECT_EQ(m.active_height, 240);
    retime_vbe_mode(640, 200, 0, 0, 0, 0);
    EXPECT_EQ(pc.card_reg(0xE8), stride);
    EXPECT_EQ(voodoo_stride_doubled(), 0);
}

// Double scan goes to the video processor in VBE modes and to both the CRTC and the
// video processor in VGA graphics modes.
TEST_F(Retime, DoubleScanTiming) {
    ModeEntry entry{};
    TimingRecord t = DefaultTiming;
    t.Height = 100;
    t.DoubleScan = 1;
    timing_to_mode_entry(entry, t);
    ASSERT_EQ(mode_table_add(entry), 1);

    bios_mode(0x4F02, 0x101);
    retime_vbe_mode(640, 100, 0, 0, 0, 0);
    EXPECT_EQ(pc.card_reg(0x5C) & 0x11, 0x11u);
    EXPECT_EQ(pc.card_reg(0x98), 640u | (200u << 12));
    EXPECT_EQ(pc.crtc(0x09) & 0x80, 0);

    bios_mode(0x0012);
    retime_vga_graphics(640, 100, 0, 0, 0, 0);
    EXPECT_EQ(pc.card_reg(0x5C) & 0x10, 0x10u);
    EXPECT_EQ(pc.crtc(0x09) & 0x80, 0x80);
    EXPECT_TRUE(pc.monitor().double_scan);
}

TEST_F(Retime, Text80UsesTheFixedClock) {
    bios_mode(0x0003);
    voodoo_mark_stride_doubled(1);
    uint32_t stride = pc.card_reg(0xE8);
    retime_text80(0, 0, 0, 0);
    EXPECT_EQ(written(), C(0x11) + Misc + S(0x01) + TimingWrites + C(0x09) + Misc + C(0x09) + S(0x01) +
                             C(0x11));
    EXPECT_EQ(pc.misc() & 0x0C, 0x04);
    EXPECT_EQ(pc.seq(0x01) & 0x09, 0x09);   // divided by 2, 8-dot characters
    EXPECT_EQ(pc.crtc(0x09) & 0x9F, 0x07);  // 8 lines per row, no double scan
    EXPECT_EQ(voodoo_stride_doubled(), 0);
    EXPECT_EQ(pc.card_reg(0xE8), stride);
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.clock_hz, 14161000, 1);
    EXPECT_NEAR(m.hfreq_hz, 14161000.0 / 896, 1);
    EXPECT_NEAR(m.vfreq_hz, 14161000.0 / 896 / 263, 0.01);
    EXPECT_EQ(m.active_width, 640);
    EXPECT_EQ(m.active_height, 200);
    EXPECT_EQ(m.char_width, 8);
}

// The window is judged on the achieved clock: 13999822 Hz and 14318000 Hz lie outside
// it, 14002161 Hz inside.
TEST_F(Retime, Text80ClockWindow) {
    struct Case { int32_t clock; bool fixed; };
    for (const Case& c : {Case{13999822, false}, Case{14002161, true}, Case{14318000, false}}) {
        replace_640x200(c.clock);
        bios_mode(0x0003);
        retime_text80(0, 0, 0, 0);
        Regs clock = c.fixed ? Misc + S(0x01) : Synthesiser;
        EXPECT_EQ(written(), C(0x11) + clock + TimingWrites + C(0x09) + Misc + C(0x09) + S(0x01) + C(0x11))
            << c.clock;
        EXPECT_EQ(pc.misc() & 0x0C, c.fixed ? 0x04 : 0x0C) << c.clock;
        EXPECT_EQ(pc.seq(0x01) & 0x08, c.fixed ? 0x08 : 0x00) << c.clock;
        // The card's crystal runs at 14.31818 MHz, a little above the nominal 14.318.
        EXPECT_NEAR(pc.monitor().clock_hz, c.fixed ? 14161000 : c.clock, 200) << c.clock;
    }
}

TEST_F(Retime, Text40) {
    bios_mode(0x0001);
    retime_text40(0, 0, 0, 0);
    EXPECT_EQ(written(), C(0x11) + Synthesiser + TimingWrites + C(0x09) + Misc + C(0x09) + S(0x01) + C(0x11));
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.hfreq_hz, 15780, 10);
    EXPECT_NEAR(m.vfreq_hz, 60.0, 0.05);
    EXPECT_EQ(m.active_width, 320);
    EXPECT_EQ(m.active_height, 200);
    EXPECT_EQ(pc.crtc(0x09) & 0x1F, 7);
}

TEST_F(Retime, GraphicsInterlacedDoublesTheOffset) {
    bios_mode(0x0012);
    uint8_t offset = pc.crtc(0x13);
    retime_vga_graphics(640, 480, 0, 0, 0, 0);
    EXPECT_EQ(written(), C(0x11) + Synthesiser + TimingWrites + V(0x5C) + C(0x09) + Misc + C(0x13) +
                             S(0x01) + C(0x11));
    EXPECT_EQ(pc.crtc(0x13), uint8_t(offset * 2));
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.hfreq_hz, 15780, 5);
    EXPECT_NEAR(m.vfreq_hz, 60.0, 0.05);
    EXPECT_EQ(m.active_width, 640);
    EXPECT_EQ(m.active_height, 240);

    // The carry out of bit 7 is lost.
    bios_mode(0x0012);
    pc.set_crtc(0x13, 0x90);
    retime_vga_graphics(640, 480, 0, 0, 0, 0);
    EXPECT_EQ(pc.crtc(0x13), 0x20);
}

TEST_F(Retime, GraphicsWithoutInterlaceKeepsTheOffset) {
    bios_mode(0x000D);
    uint8_t offset = pc.crtc(0x13);
    retime_vga_graphics(320, 200, 0, 0, 0, 0);
    EXPECT_EQ(written(), C(0x11) + Synthesiser + TimingWrites + V(0x5C) + C(0x09) + Misc + S(0x01) + C(0x11));
    EXPECT_EQ(pc.crtc(0x13), offset);
    EXPECT_NEAR(pc.monitor().hfreq_hz, 15780, 10);
}

TEST_F(Retime, ModeX) {
    bios_mode(0x0013);
    retime_mode_x(state().Block.Modes.Slot[LastModeXSlot], 0, 0, 0, 0);
    EXPECT_EQ(written(), C(0x11) + C(0x03) + C(0x11) + Synthesiser + TimingWrites + V(0x5C) + C(0x09) + Misc +
                             S(0x01) + C(0x11) + C(0x09));
    const ModeEntry& captured = state().Block.Modes.Slot[LastModeXSlot];
    EXPECT_EQ(captured.Width, 640);
    EXPECT_EQ(captured.Height, 200);
    EXPECT_EQ(pc.crtc(0x09) & 0x1F, 0);  // one scan line per pixel row
    sim::MonitorView m = pc.monitor();
    EXPECT_NEAR(m.hfreq_hz, 15780, 5);
    EXPECT_NEAR(m.vfreq_hz, 60.0, 0.05);
    EXPECT_EQ(m.active_width, 640);
    EXPECT_EQ(m.active_height, 200);
}

// The 240-line Mode X tweak of mode 13h: 480 lines of two per row.
TEST_F(Retime, ModeXVariantPicksItsTiming) {
    bios_mode(0x0013);
    const uint8_t tweak[][2] = {{0x11, 0x2C}, {0x06, 0x0D}, {0x07, 0x3E}, {0x10, 0xEA},
                                {0x11, 0xAC}, {0x12, 0xDF}, {0x15, 0xE7}, {0x16, 0x06}};
    for (const auto& r : tweak) pc.set_crtc(r[0], r[1]);
    retime_mode_x(state().Block.Modes.Slot[LastModeXSlot], 0, 0, 0, 0);
    const ModeEntry& captured = state().Block.Modes.Slot[LastModeXSlot];
    EXPECT_EQ(captured.Width, 640);
    EXPECT_EQ(captured.Height, 240);
    EXPECT_EQ(pc.crtc(0x04), 752 / 8);  // the built-in 640x240 timing
    EXPECT_EQ(pc.monitor().active_height, 240);
}

// A size without an entry takes the table's 640x200 entry, a user timing if one
// replaced it.
TEST_F(Retime, ModeXFallsBackToThe640x200Entry) {
    bios_mode(0x0013);
    reprogram_mode_x(720, 200, 0, 0, 0, 0);
    EXPECT_EQ(pc.card_reg(0x40), 0x4D4Au);
    replace_640x200(25175000);
    bios_mode(0x0013);
    reprogram_mode_x(720, 200, 0, 0, 0, 0);
    EXPECT_EQ(pc.card_reg(0x40), 0xD172u);
}

}  // namespace
