#include "hw/voodoo.h"
#include "resident/mode_table.h"
#include "tests/unit/card_fixture.h"
#include "tests/unit/write_order.h"
#include "timing/builtin_timings.h"
#include "timing/retime.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Retime : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        mode_table_init();
    }

    // A mode set by the card's BIOS alone, as it would be without the resident copy.
    void bios_mode(uint16_t ax, uint16_t bx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.BX = bx;
        uint16_t flags = sim::FlagInterrupt;
        pc.call_handler(pc.bios_video_handler(), regs, flags);
        pc.clear_port_log();
    }
    uint32_t read(RegGroup group, uint16_t index) {
        switch (group) {
        case RegGroup::Crtc: return pc.crtc(uint8_t(index));
        case RegGroup::Seq: return pc.seq(uint8_t(index));
        case RegGroup::Misc: return pc.misc();
        case RegGroup::Attr: return pc.attr(uint8_t(index));
        case RegGroup::Card: return pc.card_reg(index);
        }
        return 0;
    }

    // A user timing in the table, as the command line puts it there.
    void add_timing(const TimingRecord& t) {
        ModeEntry entry{};
        timing_to_mode_entry(entry, t);
        ASSERT_EQ(mode_table_add(entry), 1);
    }

    void replace_640x200(int32_t dot_clock) {
        TimingRecord t = DefaultTiming;
        t.DotClockHZ = dot_clock;
        add_timing(t);
    }
    // A VGA mode record of 640x200 given the clock, as -#MM puts it there.
    void replace_record_640x200(uint8_t record, int32_t dot_clock) {
        TimingRecord t = DefaultTiming;
        t.DotClockHZ = dot_clock;
        ModeEntry entry{};
        timing_to_mode_entry(entry, t);
        mode_table_set_vga_record(record, entry);
    }
};

// One re-timing sequence after the card's BIOS has set its mode: its writes in the order
// the hardware needs, the bits it leaves, and the picture the monitor gets.
struct RegisterBits {
    RegGroup group;
    uint16_t index;
    uint32_t mask, value;
};

struct Sequence {
    const char* name;
    uint16_t bios_ax, bios_bx;  // the mode the card's BIOS sets first
    void (*retime)();
    std::vector<RegisterBits> bits;
    int width, height;  // the active picture (one field when interlaced)
    double hfreq_hz, hfreq_tolerance;
    double vfreq_hz, vfreq_tolerance;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class RetimeSequence : public Retime, public ::testing::WithParamInterface<Sequence> {};

TEST_P(RetimeSequence, WritesItsRegistersInOrderAndShowsItsPicture) {
    const Sequence& s = GetParam();
    bios_mode(s.bios_ax, s.bios_bx);
    s.retime();
    expect_timing_write_order(writes());
    for (const RegisterBits& b : s.bits) {
        RegWrite held{b.group, b.index, read(b.group, b.index) & b.mask};
        EXPECT_EQ(held, (RegWrite{b.group, b.index, b.value})) << "mask 0x" << std::hex << b.mask;
    }
    sim::MonitorView m = pc.monitor();
    EXPECT_EQ(m.active_width, s.width);
    EXPECT_EQ(m.active_height, s.height);
    EXPECT_NEAR(m.hfreq_hz, s.hfreq_hz, s.hfreq_tolerance);
    EXPECT_NEAR(m.vfreq_hz, s.vfreq_hz, s.vfreq_tolerance);
}

// The card's crystal gives the text modes 14.161 MHz, over 896 pixels and 263 lines.
constexpr double FixedClockLineRate = 14161000.0 / 896;

const Sequence Sequences[] = {
    {"vbe_640x200",
     0x4F02,
     0x101,
     [] { retime_vbe_mode(640, 200, Placement{}, 0); },
     {{RegGroup::Card, 0x40, 0xFFFFFFFF, 0x4D4A},
      {RegGroup::Card, 0x98, 0xFFFFFFFF, 640u | (200u << 12)},
      {RegGroup::Card, 0x4C, 0x01, 0x00},  // DAC 2x mode off
      {RegGroup::Card, 0x5C, 0x11, 0x01},  // running, no half mode
      {RegGroup::Card, 0x28, 0x40, 0x40},  // extension registers in effect
      {RegGroup::Misc, 0, 0xCC, 0xCC},     // programmable clock, negative syncs
      {RegGroup::Crtc, 0x11, 0x80, 0x80},  // write-protected again
      {RegGroup::Crtc, 0x1A, 0xFF, 0xA0}},
     640,
     200,
     15780,
     5,
     60.0,
     0.05},
    // Interlaced: the card's stride is doubled, and the monitor gets 240 lines a field.
    {"vbe_640x480_interlaced",
     0x4F02,
     0x101,
     [] { retime_vbe_mode(640, 480, Placement{}, 0); },
     {{RegGroup::Card, 0x98, 0xFFFFFFFF, 640u | (480u << 12)}},
     640,
     240,
     15780,
     5,
     60.0,
     0.05},
    // The card's own fields: the CRTC counts the 527 lines of the frame (480 shown,
    // sync from line 482, blanking from 480 to 526), the stride stays one line and
    // vidProcCfg bit 3 is set; the monitor gets 480 lines at the field rate.
    {"vbe_640x480_fields",
     0x4F02,
     0x101,
     [] { retime_vbe_mode(640, 480, Placement{}, 1); },
     {{RegGroup::Card, 0x98, 0xFFFFFFFF, 640u | (480u << 12)},
      {RegGroup::Card, 0x5C, 0x19, 0x09},  // running, interlaced, no half mode
      {RegGroup::Card, 0xE8, 0x7FFF, 640},
      {RegGroup::Crtc, 0x06, 0xFF, (527 - 2) & 0xFF},
      {RegGroup::Crtc, 0x12, 0xFF, (480 - 1) & 0xFF},
      {RegGroup::Crtc, 0x10, 0xFF, 482 & 0xFF},
      {RegGroup::Crtc, 0x11, 0x0F, 486 & 0x0F},
      {RegGroup::Crtc, 0x15, 0xFF, 480 & 0xFF},
      {RegGroup::Crtc, 0x16, 0xFF, 526 & 0xFF},
      {RegGroup::Crtc, 0x07, 0xEF, 0x2E}},  // bit 9 of the total, bit 8 of the others
     640,
     480,
     15780,
     5,
     15780 / 263.5,
     0.05},
    {"text80",
     0x0003,
     0,
     [] { retime_vga_picture(640, 200, Placement{}, 8); },
     {{RegGroup::Misc, 0, 0x0C, 0x04},      // the fixed clock
      {RegGroup::Seq, 0x01, 0x09, 0x09},    // divided by 2, 8-dot characters
      {RegGroup::Crtc, 0x09, 0x9F, 0x07}},  // 8 lines per row, no double scan
     640,
     200,
     FixedClockLineRate,
     1,
     FixedClockLineRate / 263,
     0.01},
    {"text40",
     0x0001,
     0,
     [] { retime_vga_picture(320, 200, Placement{}, 8); },
     {{RegGroup::Crtc, 0x09, 0x1F, 0x07}},
     320,
     200,
     15780,
     10,
     60.0,
     0.05},
    // Interlace doubles the offset of mode 12h (0x28).
    {"graphics_interlaced",
     0x0012,
     0,
     [] { retime_vga_picture(640, 480, Placement{}, 0); },
     {{RegGroup::Crtc, 0x13, 0xFF, 0x50}},
     640,
     240,
     15780,
     5,
     60.0,
     0.05},
    // Without interlace the offset of mode 0Dh stays as the BIOS set it.
    {"graphics",
     0x000D,
     0,
     [] { retime_vga_picture(320, 200, Placement{}, 0); },
     {{RegGroup::Crtc, 0x13, 0xFF, 0x14}},
     320,
     200,
     15780,
     10,
     60.0,
     0.05},
    // The capture reads the size from the CRTC (0x03, 0x11) before the timing goes in.
    {"mode_x",
     0x0013,
     0,
     [] {
         retime_mode_x(program_state().Block.Modes.Slot[LastModeXSlot], Mode13hSet{}, Placement{});
     },
     {{RegGroup::Crtc, 0x09, 0x1F, 0x00}},  // one scan line per pixel row
     640,
     200,
     15780,
     5,
     60.0,
     0.05},
};

INSTANTIATE_TEST_SUITE_P(Sequences, RetimeSequence, ::testing::ValuesIn(Sequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             return std::string(info.param.name);
                         });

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

// Mode 13h and its 240-line Mode X tweak (480 lines of two per row): the captured
// size is kept in its slot and picks the built-in timing of that size.
TEST_F(Retime, ModeXCapturesItsSizeAndPicksItsTiming) {
    struct Tweak {
        uint8_t index, value;
    };
    struct Case {
        const char* name;
        std::vector<Tweak> tweak;
        int16_t height;
        uint8_t hsync_start;  // CRTC 0x04 of the built-in timing of the size
    };
    const Case cases[] = {
        {"mode 13h", {}, 200, 768 / 8},
        {"240 lines",
         {{0x11, 0x2C},
          {0x06, 0x0D},
          {0x07, 0x3E},
          {0x10, 0xEA},
          {0x11, 0xAC},
          {0x12, 0xDF},
          {0x15, 0xE7},
          {0x16, 0x06}},
         240,
         752 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bios_mode(0x0013);
        for (const Tweak& t : c.tweak) pc.set_crtc(t.index, t.value);
        retime_mode_x(state().Block.Modes.Slot[LastModeXSlot], Mode13hSet{}, Placement{});
        const ModeEntry& captured = state().Block.Modes.Slot[LastModeXSlot];
        EXPECT_EQ(captured.Width, 640);
        EXPECT_EQ(captured.Height, c.height);
        EXPECT_EQ(pc.crtc(0x04), c.hsync_start);
        EXPECT_EQ(pc.monitor().active_height, c.height);
    }
}

// A size no timing holds takes mode 13h's record, a user timing of the mode if one
// replaced it; so does mode 13h's own size, which the pair of that size does not move.
TEST_F(Retime, ModeXFallsBackToMode13hsRecord) {
    for (int16_t width : {720, 640}) {
        SCOPED_TRACE(width);
        mode_table_init();
        bios_mode(0x0013);
        reprogram_mode_x(width, 200, Placement{});
        EXPECT_EQ(pc.card_reg(0x40), 0x4D4Au);
        replace_640x200(28322000);
        replace_record_640x200(Mode13hRecord, 25175000);
        bios_mode(0x0013);
        reprogram_mode_x(width, 200, Placement{});
        EXPECT_EQ(pc.card_reg(0x40), 0xD172u);
    }
}

}  // namespace
