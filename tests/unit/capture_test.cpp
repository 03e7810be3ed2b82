#include "hw/pll.h"
#include "resident/resident_block.h"
#include "tests/unit/card_fixture.h"
#include "timing/builtin_timings.h"
#include "timing/capture.h"
#include "timing/crtc_timing.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Capture : public CardFixture {
protected:
    ModeEntry& record() { return state().Block.Modes.Slot[LastModeXSlot]; }

    // The registers of a 640x400 picture shown as 200 rows of two lines.
    void set_mode13_crtc(uint8_t clocking_mode) {
        const uint8_t regs[][2] = {{0x00, 0x5F}, {0x01, 0x4F}, {0x02, 0x50}, {0x03, 0x82},
                                   {0x04, 0x54}, {0x05, 0x80}, {0x06, 0xBF}, {0x07, 0x1F},
                                   {0x09, 0x41}, {0x10, 0x9C}, {0x11, 0x8E}, {0x12, 0x8F},
                                   {0x15, 0x96}, {0x16, 0xB9}};
        for (const auto& r : regs) pc.set_crtc(r[0], r[1]);
        pc.set_seq(0x01, clocking_mode);
        pc.set_misc(0x63);
    }
};

TEST_F(Capture, StandardRegisters) {
    set_mode13_crtc(0x01);
    CapturedSize size = capture_crtc_timing(record());
    const ModeEntry& r = record();
    EXPECT_EQ(r.HTotal, 800);
    EXPECT_EQ(r.HDispEnd, 640);
    EXPECT_EQ(r.HBlankStart, 640);
    EXPECT_EQ(r.HBlankEnd, 784);
    EXPECT_EQ(r.HSyncStart, 672);
    EXPECT_EQ(r.HSyncEnd, 768);
    EXPECT_EQ(r.VTotal, 449);
    EXPECT_EQ(r.VDispEnd, 400);
    EXPECT_EQ(r.VBlankStart, 406);
    EXPECT_EQ(r.VSyncStart, 412);
    EXPECT_EQ(r.VSyncEnd, 414);
    EXPECT_EQ(r.VBlankEnd, 441);
    EXPECT_EQ(r.DoubleScan, 0);
    EXPECT_EQ(size.Width, 640);
    EXPECT_EQ(size.Height, 200);
    EXPECT_EQ(r.Height, 200);
}

TEST_F(Capture, NineDotCharacters) {
    set_mode13_crtc(0x00);
    CapturedSize size = capture_crtc_timing(record());
    EXPECT_EQ(record().HTotal, 900);
    EXPECT_EQ(record().HBlankEnd, 98 * 9);
    EXPECT_EQ(size.Width, 720);
    EXPECT_EQ(size.Height, 200);
}

// Only the protection bit and the retrace access bit of CRTC 0x03 are written.
TEST_F(Capture, WritesOnlyTwoBits) {
    set_mode13_crtc(0x01);
    pc.set_crtc(0x03, 0x02);
    pc.clear_port_log();
    capture_crtc_timing(record());
    EXPECT_EQ(writes(), (std::vector<RegWrite>{crtc(0x11, 0x0E), crtc(0x03, 0x82)}));
}

// An end whose low bits equal the start's is an empty interval, never a full wrap.
TEST_F(Capture, EndsEqualToStartsAreEmpty) {
    set_mode13_crtc(0x01);
    pc.set_crtc(0x03, 0x90);  // blanking end low bits 0x10 = CRTC 0x02 (0x50) low bits
    pc.set_crtc(0x05, 0x14);  // bit 7 clear; sync end low bits 0x14 = CRTC 0x04 (0x54)
    pc.set_crtc(0x11, 0x8C);  // 412 = 0x19C, low bits 0xC
    pc.set_crtc(0x16, 0x96);  // VBlankStart 406 = 0x196
    capture_crtc_timing(record());
    EXPECT_EQ(record().HBlankEnd, record().HBlankStart);
    EXPECT_EQ(record().HSyncEnd, record().HSyncStart);
    EXPECT_EQ(record().VSyncEnd, record().VSyncStart);
    EXPECT_EQ(record().VBlankEnd, record().VBlankStart);
}

// An end one below its start in its low bits lies the longest way round.
TEST_F(Capture, EndsJustBelowStartsAreTheLongest) {
    set_mode13_crtc(0x01);
    pc.set_crtc(0x03, 0x8F);  // 0x50 - 1 in 6 bits: 0x0F with CRTC 0x05 bit 7 clear
    pc.set_crtc(0x05, 0x13);  // 0x54 - 1 in 5 bits
    pc.set_crtc(0x11, 0x8B);  // 412 - 1 in 4 bits
    pc.set_crtc(0x16, 0x95);  // 406 - 1 in 8 bits
    capture_crtc_timing(record());
    EXPECT_EQ(record().HBlankEnd, (0x50 + 63) * 8);
    EXPECT_EQ(record().HSyncEnd, (0x54 + 31) * 8);
    EXPECT_EQ(record().VSyncEnd, 412 + 15);
    EXPECT_EQ(record().VBlankEnd, 406 + 255);
}

// Capturing what program_crtc_timing wrote gives every built-in timing back.
TEST_F(Capture, RoundTripOfEveryBuiltInTiming) {
    pc.set_seq(0x01, 0x01);
    pc.set_crtc(0x09, 0x00);
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Timing; e++) {
        const TimingRecord& t = *e->Timing;
        program_crtc_timing(t, Placement{});
        CapturedSize size = capture_crtc_timing(record());
        const ModeEntry& r = record();
        const int16_t got[] = {r.HTotal,      r.HDispEnd,   r.HBlankStart, r.HSyncStart,
                               r.HSyncEnd,    r.HBlankEnd,  r.VTotal,      r.VDispEnd,
                               r.VBlankStart, r.VSyncStart, r.VSyncEnd,    r.VBlankEnd};
        const int16_t want[] = {t.HTotal,      t.HDispEnd,   t.HBlankStart, t.HSyncStart,
                                t.HSyncEnd,    t.HBlankEnd,  t.VTotal,      t.VDispEnd,
                                t.VBlankStart, t.VSyncStart, t.VSyncEnd,    t.VBlankEnd};
        for (int i = 0; i < 12; i++)
            EXPECT_EQ(got[i], want[i]) << e->Width << "x" << e->Height << " field " << i;
        EXPECT_EQ(size.Width, t.HDispEnd);
        EXPECT_EQ(size.Height, t.VDispEnd);
    }
}

TEST_F(Capture, DoubleScanAndHighBits) {
    set_mode13_crtc(0x01);
    pc.set_crtc(0x09, 0xA0);  // double scan, VBlankStart bit 9, one line per row
    pc.set_crtc(0x07, 0xFF);
    capture_crtc_timing(record());
    EXPECT_EQ(record().DoubleScan, 1);
    EXPECT_EQ(record().VTotal, 0xBF + 768 + 2);
    EXPECT_EQ(record().VDispEnd, 0x8F + 768 + 1);
    EXPECT_EQ(record().VBlankStart, 0x96 + 768);
    EXPECT_EQ(record().VSyncStart, 0x9C + 768);
    EXPECT_EQ(record().Height, 0x8F + 768 + 1);
}

// The record keeps its mode numbers, flags and rates (the -i report reckons those from
// the clock and the totals); the clock is the one running now.
TEST_F(Capture, ClockOfTheRunningClock) {
    ModeEntry& r = record();
    r.HorzHZ = 1;
    r.VertHZ = 2;
    r.ModeNumber = 0xFFFF;
    r.RealMode = 0xFFFF;
    r.HSyncNegative = 1;
    r.Interlace = 1;
    set_mode13_crtc(0x01);
    capture_crtc_timing(record());
    EXPECT_EQ(r.ModeNumber, 0xFFFF);
    EXPECT_EQ(r.RealMode, 0xFFFF);
    EXPECT_EQ(r.HSyncNegative, 1);
    EXPECT_EQ(r.Interlace, 1);
    EXPECT_EQ(r.DotClockHZ, 25175000);
    EXPECT_EQ(r.HorzHZ, 1);
    EXPECT_EQ(r.VertHZ, 2);

    struct Case {
        uint8_t misc, clocking_mode;
        int32_t clock;
    };
    const Case cases[] = {{0x67, 0x01, 28322000},
                          {0x63, 0x09, 12587500},
                          {0x6F, 0x01, 14139025},
                          {0x6F, 0x09, 7069512},
                          {0x6B, 0x01, 0}};
    pc.set_card_reg(0x40, pll_control_value(PllSetting{79, 20, 4}));
    for (const Case& c : cases) {
        set_mode13_crtc(c.clocking_mode);
        pc.set_misc(c.misc);
        capture_crtc_timing(record());
        EXPECT_EQ(r.DotClockHZ, c.clock) << int(c.misc);
    }
}

}  // namespace
