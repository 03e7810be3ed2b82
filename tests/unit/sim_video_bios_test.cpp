// The card's BIOS model: the standard VGA mode sets as the monitor and the card's
// desktop registers receive them, what the mode set and AH=0Fh answer, the ROM font
// call, and the VBE functions with their blocks, mode sets and failures.
#include "platform/sim/pc.h"
#include "tests/unit/video_bios_fixture.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using SimVideoBios = VideoBiosFixture;

struct VgaCase {
    uint8_t mode;
    double clock;
    int char_width, htotal, vtotal, width, height;
    double hfreq, vfreq;
    bool hneg, vneg, double_scan;
    uint32_t screen_size, stride;  // the desktop registers as the card's BIOS derives them
};

TEST_F(SimVideoBios, StandardModesReachTheMonitorWithTheirVgaTimings) {
    // Text in character cells of 16 lines and two bytes; graphics in dots of the
    // CRTC's columns, a byte per column of 8 dots; 256 colours at half the columns
    // and lines, a byte per dot.
    const VgaCase cases[] = {
        {0x03, 28322000, 9, 900, 449, 720, 400, 31468.9, 70.09, true, false, false, 0x19050, 0xA0},
        {0x01, 14161000, 9, 450, 449, 360, 400, 31468.9, 70.09, true, false, false, 0x19028, 0x50},
        {0x07, 28322000, 9, 900, 449, 720, 400, 31468.9, 70.09, true, false, false, 0x19050, 0xA0},
        {0x04, 12587500, 8, 400, 449, 320, 400, 31468.8, 70.09, true, false, true, 0x190140, 0x28},
        {0x06, 25175000, 8, 800, 449, 640, 400, 31468.8, 70.09, true, false, true, 0x190280, 0x50},
        {0x0D, 12587500, 8, 400, 449, 320, 400, 31468.8, 70.09, true, false, true, 0x190140, 0x28},
        {0x10, 25175000, 8, 800, 449, 640, 350, 31468.8, 70.09, false, true, false, 0x15E280, 0x50},
        {0x12, 25175000, 8, 800, 525, 640, 480, 31468.8, 59.94, true, true, false, 0x1E0280, 0x50},
        {0x13, 25175000, 8, 800, 449, 640, 400, 31468.8, 70.09, true, false, false, 0xC8140, 0x140},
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
        EXPECT_EQ(pc.card_reg(0x98), c.screen_size);
        EXPECT_EQ(pc.card_reg(0xE8), c.stride);
    }
}

// The card's BIOS gives the VGA the display back, with the CRTC extension registers of
// the VGA mode's own timing in place of those of the VESA mode before (and of a
// re-timing of it): mode 3's blanking and sync ends have bits 6 and 5 set.
TEST_F(SimVideoBios, TheModeSetLeavesTheCardInVgaModeAndKeepsBit7OfAlAsAFlag) {
    call(0x4F02, 0x4107);
    EXPECT_EQ(pc.crtc(0x1A), 0x00);  // the high bits of the ends of its VESA timing are clear
    ASSERT_EQ(pc.crtc(0x1B), 0x51);  // bit 10 of the total, the blanking and the sync
    call(0x0083);
    EXPECT_EQ(pc.read8(0x449), 0x03);
    EXPECT_EQ(pc.crtc(0x00), 0x5F);
    EXPECT_EQ(pc.card_reg(0x28), 0x140u);
    EXPECT_EQ(pc.card_reg(0x2C), 0u);
    EXPECT_EQ(pc.card_reg(0x5C), 0u);
    EXPECT_EQ(pc.card_reg(0x4C), 0u);
    EXPECT_EQ(pc.card_reg(0xE4), 0u);
    EXPECT_EQ(pc.card_reg(0x98), 0x19050u);
    EXPECT_EQ(pc.card_reg(0xE8), 0xA0u);
    EXPECT_EQ(pc.crtc(0x1A), 0xA0);
    EXPECT_EQ(pc.crtc(0x1B), 0x00);
    EXPECT_EQ(pc.loaded_font_height(0), 16);
}

// At power-on the card's BIOS sets mode 3 the same way, with its cursor on the two
// bottom lines of the 16-line cell.
TEST(SimVideoBiosPowerOn, Mode3WithTheCardInVgaMode) {
    sim::Pc pc;
    EXPECT_EQ(pc.read8(0x449), 0x03);
    EXPECT_EQ(pc.card_reg(0x28), 0x140u);
    EXPECT_EQ(pc.card_reg(0x5C), 0u);
    EXPECT_EQ(pc.card_reg(0x98), 0x19050u);
    EXPECT_EQ(pc.card_reg(0xE8), 0xA0u);
    EXPECT_EQ(pc.crtc(0x0A), 0x0E);
    EXPECT_EQ(pc.crtc(0x0B), 0x0F);
    EXPECT_EQ(pc.crtc(0x1A), 0xA0);
    EXPECT_EQ(pc.crtc(0x1B), 0x00);
}

// AL after a mode set tells the mode's kind, whatever the number; AH stays. AH=0Fh
// gives the columns, the mode and the active page back.
TEST_F(SimVideoBios, ModeSetAnswersTheKindOfModeAndGetModeTheCurrentOne) {
    struct Case {
        uint8_t mode;
        uint8_t al;
    };
    const Case cases[] = {{0x00, 0x30}, {0x03, 0x30}, {0x04, 0x30}, {0x05, 0x30},
                          {0x06, 0x3F}, {0x07, 0x30}, {0x08, 0x20}, {0x0D, 0x20},
                          {0x12, 0x20}, {0x13, 0x20}, {0x14, 0x20}, {0x83, 0x30}};
    for (const Case& c : cases) EXPECT_EQ(call(c.mode).AX, c.al) << std::hex << int(c.mode);
    call(0x0012);
    RegisterFrame regs = call(0x0F00, 0x00FF);
    EXPECT_EQ(regs.AX, 0x5012);
    EXPECT_EQ(regs.BX, 0x00FF);
    call(0x0001);
    EXPECT_EQ(call(0x0F00).AX, 0x2801);
    EXPECT_EQ(pc.crtc(0x0A), 0x0E);
    EXPECT_EQ(pc.crtc(0x0B), 0x0F);
}

TEST_F(SimVideoBios, ModesWithoutAVgaMeaningChangeNothing) {
    uint8_t crtc0 = pc.crtc(0x00), misc = pc.misc();
    for (uint8_t mode = 0x08; mode <= 0x0C; ++mode) call(mode);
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
    EXPECT_EQ(regs.AX, 0x1102);
}

TEST_F(SimVideoBios, ControllerInfoNamesVesaTheMemoryAndTheBiosModeList) {
    RegisterFrame regs = call(0x4F00);
    EXPECT_EQ(regs.AX, 0x004F);
    EXPECT_FALSE(flags_after & CarryFlag);
    EXPECT_EQ(std::memcmp(pc.memory() + far_linear(BiosBuffer), "VESA", 4), 0);
    EXPECT_GE(word(4), 0x0200);
    EXPECT_EQ(word(18), 16 * 16);
    FarAddress list{word(14), word(16)};
    EXPECT_EQ(list.Segment, 0xC000);
    std::vector<uint16_t> modes;
    for (uint32_t at = far_linear(list); pc.read16(at) != 0xFFFF; at += 2)
        modes.push_back(pc.read16(at));
    EXPECT_EQ(modes, (std::vector<uint16_t>{0x100, 0x101, 0x103, 0x105, 0x107, 0x18A, 0x18B, 0x111,
                                            0x112, 0x114, 0x115, 0x117, 0x118, 0x11A, 0x11B}));
    FarAddress oem{word(6), word(8)};
    EXPECT_NE(pc.read8(far_linear(oem)), 0);
}

// The pages beyond the first that fit in the 16 MB, each page in whole 64 KB units.
TEST_F(SimVideoBios, ModeInfoInThePublishedLayout) {
    struct Case {
        uint16_t mode;
        uint16_t bytes, width, height;
        uint8_t bpp, model, pages, red_size, green_pos;
    };
    const Case cases[] = {
        {0x101, 640, 640, 480, 8, 4, 50, 0, 0},   {0x100, 640, 640, 400, 8, 4, 63, 0, 0},
        {0x111, 1280, 640, 480, 16, 6, 24, 5, 5}, {0x117, 2048, 1024, 768, 16, 6, 9, 5, 5},
        {0x112, 1920, 640, 480, 24, 6, 16, 8, 8}, {0x11B, 3840, 1280, 1024, 24, 6, 3, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(call(0x4F01, 0, c.mode).AX, 0x004F);
        EXPECT_EQ(word(0) & 0x19, 0x19);  // supported, colour, graphics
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

// The BIOS writes the video processor whole for the mode's depth, CRTC 0x13 from its
// table of the resolution (the 8-bit mode's offset at every depth), and leaves the
// CPU's linear window on the last bank that its clearing of video memory selected.
TEST_F(SimVideoBios, VesaModeSetProgramsTheVideoProcessorAndTheClock) {
    struct Case {
        uint16_t mode;
        double clock, vfreq;
        int width, height, htotal, vtotal;
        uint32_t stride, proc;
        bool programmable;
    };
    const Case cases[] = {
        {0x100, 25175000, 70.09, 640, 400, 800, 449, 640, 0x00081, false},
        {0x101, 25175000, 59.94, 640, 480, 800, 525, 640, 0x00081, false},
        {0x111, 25175000, 59.94, 640, 480, 800, 525, 1280, 0x40C81, false},
        {0x112, 25175000, 59.94, 640, 480, 800, 525, 1920, 0x80C81, false},
        {0x103, 40000000, 60.32, 800, 600, 1056, 628, 800, 0x00081, true},
        {0x105, 65000000, 60.00, 1024, 768, 1344, 806, 1024, 0x00081, true},
        {0x117, 65000000, 60.00, 1024, 768, 1344, 806, 2048, 0x40C81, true},
        {0x11A, 108000000, 60.02, 1280, 1024, 1688, 1066, 2560, 0x40C81, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RegisterFrame regs = call(0x4F02, uint16_t(0x4000 | c.mode));
        EXPECT_EQ(regs.AX, 0x004F);
        sim::MonitorView v = pc.monitor();
        EXPECT_NEAR(v.clock_hz, c.clock, c.clock * 0.002);
        EXPECT_EQ(v.active_width, c.width);
        EXPECT_EQ(v.active_height, c.height);
        EXPECT_EQ(v.htotal, c.htotal);
        EXPECT_EQ(v.vtotal, c.vtotal);
        EXPECT_NEAR(v.vfreq_hz, c.vfreq, 0.1);
        EXPECT_EQ((pc.misc() & 0x0C) == 0x0C, c.programmable);
        EXPECT_EQ(pc.card_reg(0x5C), c.proc);
        EXPECT_EQ(pc.card_reg(0x98), uint32_t(c.width) | uint32_t(c.height) << 12);
        EXPECT_EQ(pc.card_reg(0xE8), c.stride);
        EXPECT_EQ(pc.card_reg(0xE4), 0u);
        EXPECT_EQ(pc.card_reg(0x28), 0x1140u);
        EXPECT_EQ(pc.card_reg(0x2C), 0x001001FFu);
        EXPECT_EQ(pc.card_reg(0x4C), 0u);
        EXPECT_EQ(pc.crtc(0x13), c.width / 8);
        EXPECT_EQ(pc.crtc(0x14), 0x40);
        EXPECT_EQ(pc.crtc(0x17), 0xC3);
    }
    // Keeping the memory (BX bit 15) leaves bank 0 in the window.
    call(0x4F02, 0xC101);
    EXPECT_EQ(pc.card_reg(0x2C), 0x00100000u);
}

TEST_F(SimVideoBios, AModeTheBiosDoesNotHaveFailsWithCarry) {
    uint8_t crtc0 = pc.crtc(0x00);
    EXPECT_EQ(call(0x4F02, 0x0122).AX, 0x014F);
    EXPECT_TRUE(flags_after & CarryFlag);
    EXPECT_EQ(call(0x4F01, 0, 0x0122).AX, 0x014F);
    EXPECT_EQ(pc.crtc(0x00), crtc0);
    EXPECT_EQ(call(0x4F02, 0x0012).AX, 0x004F);  // a VGA mode through VBE
    EXPECT_EQ(pc.read8(0x449), 0x12);
}

// Modes 07h and 0Fh use monochrome addressing: the CRTC at 0x3B4 and input status 1
// at 0x3BA, where the colour ports read as a floating bus; the other modes the colour
// ports. The BIOS data area names the CRTC's port.
TEST_F(SimVideoBios, MonochromeModesMoveTheCrtcAndTheStatusTo3Bx) {
    for (uint8_t mode : {0x03, 0x07, 0x0F, 0x10}) {
        SCOPED_TRACE(int(mode));
        call(mode);
        bool mono = mode == 0x07 || mode == 0x0F;
        uint16_t crtc = mono ? 0x3B4 : 0x3D4, other = mono ? 0x3D4 : 0x3B4;
        EXPECT_EQ(pc.read16(0x463), crtc);
        EXPECT_EQ(pc.misc() & 0x01, mono ? 0 : 1);
        pc.out8(crtc, 0x00);
        EXPECT_EQ(pc.in8(uint16_t(crtc + 1)), pc.crtc(0x00));
        EXPECT_EQ(pc.in8(uint16_t(other + 1)), 0xFF);
        EXPECT_EQ(pc.in8(uint16_t(other + 6)), 0xFF);
    }
    call(0x0F);
    EXPECT_EQ(pc.misc(), 0xA2);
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
        EXPECT_EQ(regs.AX, ax);
    }
    EXPECT_EQ(word(0), 0);
    EXPECT_EQ(pc.crtc(0x00), 0x5F);  // still mode 03h
}

TEST(SimMemorySize, TotalMemoryCounts64KUnits) {
    sim::PcConfig config;
    config.video_memory_mb = 8;
    sim::Pc pc(config);
    pc.int10_with_buffer(BiosBuffer, 0x4F00);
    EXPECT_EQ(pc.read16(far_linear(BiosBuffer) + 18), 128);
}

TEST(SimMemorySize, AModeThatDoesNotFitTheVideoMemoryIsRefused) {
    sim::PcConfig config;
    config.video_memory_mb = 1;
    sim::Pc pc(config);
    struct Case {
        uint16_t mode;  // 1024x768 and 1280x1024 at 8 and 16 bits per pixel
        uint16_t status;
    };
    for (const Case& c : {Case{0x105, 0x004F}, Case{0x117, 0x014F}, Case{0x107, 0x014F}}) {
        SCOPED_TRACE(c.mode);
        RegisterFrame mode_00h{};
        pc.int10(mode_00h);
        uint32_t size = pc.card_reg(0x98);
        RegisterFrame regs{};
        regs.AX = 0x4F02;
        regs.BX = c.mode;
        pc.int10(regs);
        EXPECT_EQ(regs.AX, c.status);
        if (c.status != 0x004F) {
            EXPECT_EQ(pc.card_reg(0x98), size) << "the refused mode changed the display";
        }
    }
}

}  // namespace
