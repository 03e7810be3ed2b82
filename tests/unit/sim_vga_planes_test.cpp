// The VGA's planes behind the CPU's window: the write modes and read modes, chain 4
// and odd/even addressing and the memory maps, each against the frame buffer's
// layout (a plane byte at 4 x address + plane).
#include "platform/sim/pc.h"
#include "tests/unit/video_bios_fixture.h"
#include <gtest/gtest.h>

namespace {

class SimVgaPlanes : public VideoBiosFixture {
protected:
    void SetUp() override {
        call(0x0012);  // planar, all planes enabled, write mode 0
    }
    void gr(uint8_t index, uint8_t value) {
        pc.out8(0x3CE, index);
        pc.out8(0x3CF, value);
    }
    void sr(uint8_t index, uint8_t value) {
        pc.out8(0x3C4, index);
        pc.out8(0x3C5, value);
    }
    uint8_t plane(int p, uint32_t address) { return pc.video_memory()[address * 4 + uint32_t(p)]; }
    void set_planes(uint32_t address, const uint8_t (&bytes)[4]) {
        for (int p = 0; p < 4; ++p) pc.video_memory()[address * 4 + uint32_t(p)] = bytes[p];
    }
};

TEST_F(SimVgaPlanes, PlanarWritesGoThroughTheWriteModes) {
    struct Case {
        const char* name;
        uint8_t mode, set_reset, enable, rotate, bit_mask, map_mask, cpu;
        uint8_t expected[4];
    };
    // The latches hold 0F, F0, 55, AA from a read before each write.
    const Case cases[] = {
        {"mode 0, plain", 0x00, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x3C, {0x3C, 0x3C, 0x3C, 0x3C}},
        {"mode 0, map mask", 0x00, 0x00, 0x00, 0x00, 0xFF, 0x05, 0x3C, {0x3C, 0xF0, 0x3C, 0xAA}},
        {"mode 0, bit mask", 0x00, 0x00, 0x00, 0x00, 0xF0, 0x0F, 0x00, {0x0F, 0x00, 0x05, 0x0A}},
        {"mode 0, set/reset", 0x00, 0x05, 0x0F, 0x00, 0xFF, 0x0F, 0x12, {0xFF, 0x00, 0xFF, 0x00}},
        {"mode 0, partial enable",
         0x00,
         0x0F,
         0x03,
         0x00,
         0xFF,
         0x0F,
         0x12,
         {0xFF, 0xFF, 0x12, 0x12}},
        {"mode 0, rotate", 0x00, 0x00, 0x00, 0x04, 0xFF, 0x0F, 0x12, {0x21, 0x21, 0x21, 0x21}},
        {"mode 0, xor", 0x00, 0x00, 0x00, 0x18, 0xFF, 0x0F, 0xFF, {0xF0, 0x0F, 0xAA, 0x55}},
        {"mode 0, and", 0x00, 0x00, 0x00, 0x08, 0xFF, 0x0F, 0x3C, {0x0C, 0x30, 0x14, 0x28}},
        {"mode 0, or", 0x00, 0x00, 0x00, 0x10, 0xFF, 0x0F, 0x01, {0x0F, 0xF1, 0x55, 0xAB}},
        {"mode 1, latches", 0x01, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x77, {0x0F, 0xF0, 0x55, 0xAA}},
        {"mode 2, colour", 0x02, 0x00, 0x00, 0x00, 0x18, 0x0F, 0x0C, {0x07, 0xE0, 0x5D, 0xBA}},
        {"mode 3, masked set/reset",
         0x03,
         0x0A,
         0x00,
         0x00,
         0xF0,
         0x0F,
         0x3C,
         {0x0F, 0xF0, 0x45, 0xBA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_planes(0x100, {0x0F, 0xF0, 0x55, 0xAA});
        gr(5, 0x00);
        (void)pc.read8(0xA0100);
        gr(0, c.set_reset);
        gr(1, c.enable);
        gr(3, c.rotate);
        gr(8, c.bit_mask);
        gr(5, c.mode);
        sr(2, c.map_mask);
        pc.write8(0xA0100, c.cpu);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(plane(p, 0x100), c.expected[p]) << "plane " << p;
    }
}

TEST_F(SimVgaPlanes, ReadsReturnTheMapOrTheColourCompare) {
    const uint8_t bytes[4] = {0x0F, 0xF0, 0x55, 0xAA};
    set_planes(0x20, bytes);
    for (uint8_t map = 0; map < 4; ++map) {
        gr(4, map);
        EXPECT_EQ(pc.read8(0xA0020), bytes[map]);
    }
    gr(5, 0x08);  // read mode 1: colour 0101b in all planes
    gr(2, 0x05);
    gr(7, 0x0F);
    EXPECT_EQ(pc.read8(0xA0020), 0x05);  // bits 0 and 2: 1, 0, 1, 0
    gr(7, 0x01);                         // plane 0 alone decides
    EXPECT_EQ(pc.read8(0xA0020), 0x0F);
}

TEST_F(SimVgaPlanes, Chain4AndOddEvenSpreadBytesOverThePlanes) {
    call(0x0013);
    pc.write8(0xA0000 + 321, 0x44);  // pixel 1 of line 1: plane 1, address 80
    EXPECT_EQ(plane(1, 80), 0x44);
    EXPECT_EQ(pc.read8(0xA0000 + 321), 0x44);
    call(0x0003);
    pc.write8(0xB8000 + 162, 'Q');
    pc.write8(0xB8000 + 163, 0x1E);
    EXPECT_EQ(plane(0, 162), 'Q');
    EXPECT_EQ(plane(1, 162), 0x1E);
    EXPECT_EQ(pc.read8(0xB8000 + 163), 0x1E);
    // Text modes decode B8000 to BFFFF only; below it nothing answers.
    EXPECT_EQ(pc.read8(0xA0000), 0xFF);
}

}  // namespace
