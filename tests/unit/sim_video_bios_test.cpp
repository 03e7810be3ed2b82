// The card's BIOS model: the standard VGA mode sets as the monitor receives them, the
// ROM font call, and the VBE functions with their blocks, mode sets and failures.
#include <gtest/gtest.h>
#include <cstring>
#include "target/host/pc.h"

namespace {

constexpr FarAddress Buffer{0x0000, 0x8000};

class SimVideoBios : public ::testing::Test {
protected:
    explicit SimVideoBios(const sim::PcConfig& config = {}) : pc(config) {}
    sim::Pc pc;
    uint16_t flags_after = 0;

    RegisterFrame call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0) {
        RegisterFrame regs{};
        frame_set(regs, Reg::AX, ax);
        frame_set(regs, Reg::BX, bx);
        frame_set(regs, Reg::CX, cx);
        frame_set(regs, Reg::ES, Buffer.Segment);
        frame_set(regs, Reg::DI, Buffer.Offset);
        flags_after = pc.cpu_flags();
        pc.int_call(0x10, regs, flags_after);
        return regs;
    }
    uint16_t word(uint16_t offset) { return pc.read16(far_linear(Buffer) + offset); }
    uint8_t byte(uint16_t offset) { return pc.read8(far_linear(Buffer) + offset); }
};

struct VgaCase {
    uint8_t mode;
    double clock;
    int char_width, htotal, vtotal, width, height;
    double hfreq, vfreq;
    bool hneg, vneg, double_scan;
};

TEST_F(SimVideoBios, StandardModesReachTheMonitorWithTheirVgaTimings) {
    const VgaCase cases[] = {
        {0x03, 28322000, 9, 900, 449, 720, 400, 31468.9, 70.09, true, false, false},
        {0x01, 14161000, 9, 450, 449, 360, 400, 31468.9, 70.09, true, false, false},
        {0x07, 28322000, 9, 900, 449, 720, 400, 31468.9, 70.09, true, false, false},
        {0x04, 12587500, 8, 400, 449, 320, 400, 31468.8, 70.09, true, false, true},
        {0x0D, 12587500, 8, 400, 449, 320, 400, 31468.8, 70.09, true, false, true},
        {0x10, 25175000, 8, 800, 449, 640, 350, 31468.8, 70.09, false, true, false},
        {0x12, 25175000, 8, 800, 525, 640, 480, 31468.8, 59.94, true, true, false},
        {0x13, 25175000, 8, 800, 449, 640, 400, 31468.8, 70.09, true, false, false},
    };
    for (const VgaCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        call(c.mode);
        sim::MonitorView v = pc.monitor();
        EXPECT_DOUBLE_EQ(v.clock_hz, c.clock);
        EXPECT_EQ(v.char_width, c.char_width);
        EXPECT_EQ(v.htotal, c.htotal);
        EXPECT_EQ(v.vtotal, c.vtotal);
        EXPECT_EQ(v.active_width, c.width);
        EXPECT_EQ(v.active_height, c.height);
        EXPECT_NEAR(v.hfreq_hz, c.hfreq, 0.05);
        EXPECT_NEAR(v.vfreq_hz, c.vfreq, 0.005);
        EXPECT_EQ(v.hsync_negative, c.hneg);
        EXPECT_EQ(v.vsync_negative, c.vneg);
        EXPECT_EQ(v.double_scan, c.double_scan);
        EXPECT_EQ(pc.read8(0x449), c.mode);
        EXPECT_TRUE(pc.crtc(0x11) & 0x80) << "the BIOS leaves CRTC 0-7 protected";
    }
}

TEST_F(SimVideoBios, TheModeSetLeavesTheCardInVgaModeAndKeepsBit7OfAlAsAFlag) {
    call(0x4F02, 0x0101);
    call(0x0083);
    EXPECT_EQ(pc.read8(0x449), 0x03);
    EXPECT_EQ(pc.crtc(0x00), 0x5F);
    EXPECT_EQ(pc.card_reg(0x28) & 0x40, 0u);
    EXPECT_EQ(pc.card_reg(0x5C) & 0x01, 0u);
    EXPECT_EQ(pc.crtc(0x1A), 0);
    EXPECT_EQ(pc.crtc(0x1B), 0);
    EXPECT_EQ(pc.loaded_font_height(0), 16);
}

TEST_F(SimVideoBios, ModesWithoutAVgaMeaningChangeNothing) {
    uint8_t crtc0 = pc.crtc(0x00), misc = pc.misc();
    for (uint8_t mode = 0x08; mode <= 0x0C; ++mode)
        call(mode);
    call(0x0014);
    EXPECT_EQ(pc.crtc(0x00), crtc0);
    EXPECT_EQ(pc.misc(), misc);
    EXPECT_EQ(pc.read8(0x449), 0x03);
}

TEST_F(SimVideoBios, Rom8x8FontLoadsTheFontWithoutReprogrammingTheCrtc) {
    uint8_t max_scan = pc.crtc(0x09);
    RegisterFrame regs = call(0x1102, 0x0000);
    EXPECT_EQ(pc.loaded_font_height(0), 8);
    EXPECT_EQ(pc.crtc(0x09), max_scan);
    EXPECT_EQ(frame_get(regs, Reg::AX), 0x1102);
}

TEST_F(SimVideoBios, ControllerInfoNamesVesaTheMemoryAndTheBiosModeList) {
    RegisterFrame regs = call(0x4F00);
    EXPECT_EQ(frame_get(regs, Reg::AX), 0x004F);
    EXPECT_FALSE(flags_after & sim::FlagCarry);
    EXPECT_EQ(std::memcmp(pc.memory() + far_linear(Buffer), "VESA", 4), 0);
    EXPECT_GE(word(4), 0x0200);
    EXPECT_EQ(word(18), 16 * 16);
    FarAddress list{word(14), word(16)};
    EXPECT_EQ(list.Segment, 0xC000);
    std::vector<uint16_t> modes;
    for (uint32_t at = far_linear(list); pc.read16(at) != 0xFFFF; at += 2)
        modes.push_back(pc.read16(at));
    for (uint16_t mode : {0x101, 0x110, 0x111, 0x103, 0x114, 0x105, 0x117, 0x107, 0x11A})
        EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end()) << std::hex << mode;
    FarAddress oem{word(6), word(8)};
    EXPECT_NE(pc.read8(far_linear(oem)), 0);
}

TEST_F(SimVideoBios, ModeInfoInThePublishedLayout) {
    struct Case { uint16_t mode; uint16_t bytes, width, height; uint8_t bpp, model, pages, red_size, green_pos; };
    const Case cases[] = {
        {0x101, 640, 640, 480, 8, 4, 53, 0, 0},
        {0x117, 2048, 1024, 768, 16, 6, 9, 5, 5},
        {0x110, 1280, 640, 480, 15, 6, 26, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(frame_get(call(0x4F01, 0, c.mode), Reg::AX), 0x004F);
        EXPECT_EQ(word(0) & 0x19, 0x19);   // supported, colour, graphics
        EXPECT_EQ(word(16), c.bytes);
        EXPECT_EQ(word(18), c.width);
        EXPECT_EQ(word(20), c.height);
        EXPECT_EQ(byte(25), c.bpp);
        EXPECT_EQ(byte(27), c.model);
        EXPECT_EQ(byte(29), c.pages);
        EXPECT_EQ(byte(31), c.red_size);
        EXPECT_EQ(byte(34), c.green_pos);
    }
}

TEST_F(SimVideoBios, VesaModeSetProgramsTheVideoProcessorAndTheClock) {
    struct Case {
        uint16_t mode;
        double clock;
        int width, height, htotal, vtotal;
        uint32_t stride, format;
        bool programmable;
    };
    const Case cases[] = {
        {0x101, 25175000, 640, 480, 800, 525, 640, 0, false},
        {0x111, 25175000, 640, 480, 800, 525, 1280, 1, false},
        {0x103, 40000000, 800, 600, 1056, 628, 800, 0, true},
        {0x105, 65000000, 1024, 768, 1344, 806, 1024, 0, true},
        {0x117, 65000000, 1024, 768, 1344, 806, 2048, 1, true},
        {0x11A, 108000000, 1280, 1024, 1688, 1066, 2560, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RegisterFrame regs = call(0x4F02, uint16_t(0x4000 | c.mode));
        EXPECT_EQ(frame_get(regs, Reg::AX), 0x004F);
        sim::MonitorView v = pc.monitor();
        EXPECT_NEAR(v.clock_hz, c.clock, c.clock * 0.002);
        EXPECT_EQ(v.active_width, c.width);
        EXPECT_EQ(v.active_height, c.height);
        EXPECT_EQ(v.htotal, c.htotal);
        EXPECT_EQ(v.vtotal, c.vtotal);
        EXPECT_NEAR(v.vfreq_hz, 60, 0.35);  // 800x600 runs at 60.32 Hz
        EXPECT_EQ((pc.misc() & 0x0C) == 0x0C, c.programmable);
        uint32_t proc = pc.card_reg(0x5C);
        EXPECT_EQ(proc & 1, 1u);
        EXPECT_EQ((proc >> 18) & 7, c.format);
        EXPECT_EQ(pc.card_reg(0x98), uint32_t(c.width) | uint32_t(c.height) << 12);
        EXPECT_EQ(pc.card_reg(0xE8), c.stride);
        EXPECT_EQ(pc.card_reg(0xE4), 0u);
        EXPECT_EQ(pc.card_reg(0x28) & 0x40, 0x40u);
        EXPECT_EQ(pc.card_reg(0x4C) & 1, 0u);
    }
}

TEST_F(SimVideoBios, AModeTheBiosDoesNotHaveFailsWithCarry) {
    uint8_t crtc0 = pc.crtc(0x00);
    EXPECT_EQ(frame_get(call(0x4F02, 0x0122), Reg::AX), 0x014F);
    EXPECT_TRUE(flags_after & sim::FlagCarry);
    EXPECT_EQ(frame_get(call(0x4F01, 0, 0x0122), Reg::AX), 0x014F);
    EXPECT_EQ(pc.crtc(0x00), crtc0);
    EXPECT_EQ(frame_get(call(0x4F02, 0x0012), Reg::AX), 0x004F);  // a VGA mode through VBE
    EXPECT_EQ(pc.read8(0x449), 0x12);
}

class SimNoVesaBios : public SimVideoBios {
protected:
    static sim::PcConfig no_vesa() {
        sim::PcConfig config;
        config.vesa_bios = false;
        return config;
    }
    SimNoVesaBios() : SimVideoBios(no_vesa()) {}
};

TEST_F(SimNoVesaBios, VbeCallsComeBackUnanswered) {
    for (uint16_t ax : {0x4F00, 0x4F01, 0x4F02}) {
        RegisterFrame regs = call(ax, 0x0101, 0x0101);
        EXPECT_EQ(frame_get(regs, Reg::AX), ax);
    }
    EXPECT_EQ(word(0), 0);
    EXPECT_EQ(pc.crtc(0x00), 0x5F);  // still mode 03h
}

TEST(SimMemorySize, TotalMemoryCounts64KUnits) {
    sim::PcConfig config;
    config.video_memory_mb = 8;
    sim::Pc pc(config);
    RegisterFrame regs{};
    frame_set(regs, Reg::AX, 0x4F00);
    frame_set(regs, Reg::ES, Buffer.Segment);
    pc.int10(regs);
    EXPECT_EQ(pc.read16(far_linear(Buffer) + 18), 128);
}

}  // namespace
