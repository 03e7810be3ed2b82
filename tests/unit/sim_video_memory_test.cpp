// The simulated card's video memory: the CPU's ways in (the linear frame buffer, the
// A000h window in its banks, the window's plain-memory modes), the card BIOS's window
// and palette functions and its protected-mode table, the clearing of a mode set, and
// where the video processor fetches the desktop's lines.
#include "platform/sim/pc.h"
#include "platform/sim/video_memory.h"
#include "tests/unit/video_bios_fixture.h"
#include <gtest/gtest.h>

namespace {

constexpr uint32_t Window = 0xA0000;
constexpr uint32_t Granule = 0x10000;  // the card BIOS's window granularity

class SimVideoMemory : public VideoBiosFixture {
protected:
    void fill_video_memory(uint8_t value) {
        for (uint32_t i = 0; i < pc.video_memory_size(); i += 4096) pc.video_memory()[i] = value;
    }
};

TEST_F(SimVideoMemory, TheLinearFrameBufferIsTheVideoMemory) {
    EXPECT_EQ(pc.video_memory_size(), 16u << 20);
    uint32_t last = sim::LinearFrameBufferBase + pc.video_memory_size() - 1;
    pc.physical_write8(sim::LinearFrameBufferBase + 0x12345, 0x5A);
    pc.physical_write8(last, 0xA5);
    EXPECT_EQ(pc.video_memory()[0x12345], 0x5A);
    EXPECT_EQ(pc.physical_read8(last), 0xA5);
    // Past the frame buffer and between the first MB and it, nothing answers.
    pc.physical_write8(last + 1, 0x11);
    EXPECT_EQ(pc.physical_read8(last + 1), 0xFF);
    EXPECT_EQ(pc.physical_read8(0x200000), 0xFF);
    // Below 1 MB it is the real-mode memory.
    pc.physical_write8(0x80000, 0x77);
    EXPECT_EQ(pc.read8(0x80000), 0x77);
}

TEST_F(SimVideoMemory, AVesaModeSetClearsVideoMemoryUnlessAskedToKeepIt) {
    fill_video_memory(0xAA);
    call(0x4F02, 0x8101);
    EXPECT_EQ(pc.video_memory()[0x1000], 0xAA);
    call(0x4F02, 0x4101);
    EXPECT_EQ(pc.video_memory()[0x1000], 0x00);
    EXPECT_EQ(pc.video_memory()[(16u << 20) - 4096], 0x00);
}

TEST_F(SimVideoMemory, TheWindowShowsTheGranuleThatTheWindowFunctionPlaced) {
    call(0x4F02, 0x4111);
    EXPECT_EQ(call(0x4F05, 0x0000, 0, 3).AX, 0x004F);
    pc.write8(Window + 0x10, 0x3C);
    EXPECT_EQ(pc.video_memory()[3 * Granule + 0x10], 0x3C);
    pc.video_memory()[3 * Granule + 0xFFFF] = 0xC3;
    EXPECT_EQ(pc.read8(Window + 0xFFFF), 0xC3);
    RegisterFrame get = call(0x4F05, 0x0100);
    EXPECT_EQ(get.AX, 0x004F);
    EXPECT_EQ(get.DX, 3);
    // The card's register holds it in 32 KB banks, for reads and writes alike.
    EXPECT_EQ(pc.card_reg(0x2C) & 0xFFFFF, 6u | 6u << 10);
}

TEST_F(SimVideoMemory, TheWindowFunctionRefusesWhatTheCardCannotPlace) {
    call(0x4F02, 0x4101);
    uint32_t before = pc.card_reg(0x2C);
    struct Case {
        uint16_t bx, dx;
    };
    const Case refused[] = {
        {0x0001, 0},    // window B: the card has none
        {0x0200, 0},    // neither set nor get
        {0x0000, 256},  // past 16 MB of video memory
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.bx);
        EXPECT_EQ(call(0x4F05, c.bx, 0, c.dx).AX, 0x014F);
        EXPECT_EQ(pc.card_reg(0x2C), before);
    }
    EXPECT_EQ(call(0x4F05, 0x0000, 0, 255).AX, 0x004F);
}

// The window of every standard mode reaches video memory, never the real-mode memory
// beneath it: chain 4 byte for byte, text and planar modes through the planes.
TEST_F(SimVideoMemory, StandardModesShowVideoMemoryInTheirWindow) {
    struct Case {
        uint8_t mode;
        uint32_t address;
        uint32_t video_offset;  // plane 0, address 0 for the text and planar modes
    };
    for (const Case& c :
         {Case{0x13, Window + 5, 5}, Case{0x03, 0xB8000, 0}, Case{0x12, Window, 0}}) {
        SCOPED_TRACE(int(c.mode));
        call(c.mode);
        pc.memory()[c.address] = 0;
        pc.write8(c.address, 0x99);
        EXPECT_EQ(pc.video_memory()[c.video_offset], 0x99);
        EXPECT_EQ(pc.memory()[c.address], 0);
    }
}

TEST_F(SimVideoMemory, TheDesktopLinesFollowTheStartAndStrideRegisters) {
    call(0x4F02, 0x4101);
    EXPECT_EQ(pc.desktop_line(0), 0u);
    EXPECT_EQ(pc.desktop_line(3), 3u * 640);
    pc.set_card_reg(0xE4, 640 * 480);
    pc.set_card_reg(0xE8, 1280);
    EXPECT_EQ(pc.desktop_line(2), 640u * 480 + 2 * 1280);
}

TEST_F(SimVideoMemory, ThePaletteFunctionAndTheDacPortsReachOneDac) {
    // Entries run blue, green, red, alignment.
    const uint8_t table[] = {0x01, 0x02, 0x03, 0, 0x3F, 0x20, 0x10, 0};
    for (size_t i = 0; i < sizeof table; ++i)
        pc.write8(far_linear(BiosBuffer) + uint32_t(i), table[i]);
    EXPECT_EQ(call(0x4F09, 0x0000, 2, 254).AX, 0x004F);
    EXPECT_EQ(pc.dac(254, 0), 0x03);
    EXPECT_EQ(pc.dac(254, 2), 0x01);
    EXPECT_EQ(pc.dac(255, 0), 0x10);
    EXPECT_EQ(pc.dac(255, 1), 0x20);
    EXPECT_EQ(call(0x4F09, 0x0000, 2, 255).AX, 0x014F) << "past colour 255";

    pc.out8(0x3C8, 7);
    for (uint8_t v : {0x11, 0x22, 0x33, 0x01}) pc.out8(0x3C9, v);
    EXPECT_EQ(pc.dac(7, 0), 0x11);
    EXPECT_EQ(pc.dac(7, 2), 0x33);
    EXPECT_EQ(pc.dac(8, 0), 0x01) << "the index moves on after blue";
    pc.out8(0x3C7, 255);
    EXPECT_EQ(pc.in8(0x3C7), 0x03);
    EXPECT_EQ(pc.in8(0x3C9), 0x10);
    EXPECT_EQ(pc.in8(0x3C9), 0x20);

    RegisterFrame get = call(0x4F09, 0x0001, 1, 7);
    EXPECT_EQ(get.AX, 0x004F);
    EXPECT_EQ(byte(0), 0x33);
    EXPECT_EQ(byte(2), 0x11);
}

TEST_F(SimVideoMemory, TheProtectedModeTableListsItsThreeRoutines) {
    RegisterFrame r = call(0x4F0A);
    ASSERT_EQ(r.AX, 0x004F);
    uint32_t table = far_linear(FarAddress{r.DI, r.ES});
    uint16_t length = r.CX;
    for (uint32_t routine = 0; routine < 3; ++routine) {
        uint16_t offset = pc.read16(table + 2 * routine);
        EXPECT_GE(offset, 8);
        EXPECT_LT(offset, length);
        EXPECT_EQ(pc.read8(table + offset), 0xC3);
    }
    EXPECT_EQ(pc.read16(table + 6), 0) << "no I/O permission list";
    EXPECT_EQ(call(0x4F0A, 0x0001).AX, 0x014F);
}

}  // namespace
