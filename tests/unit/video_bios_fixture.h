// A bare simulated PC whose card BIOS is called as a program calls it, with ES:DI at
// a buffer in conventional memory for the functions that fill or read a block.
#pragma once
#include "hw/platform.h"
#include "platform/sim/pc.h"
#include <cstdint>
#include <gtest/gtest.h>

// A program's buffer, far from the BIOS data and the card BIOS's own blocks.
constexpr FarAddress BiosBuffer{0x0000, 0x8000};

class VideoBiosFixture : public ::testing::Test {
protected:
    explicit VideoBiosFixture(const sim::PcConfig& config = {}) : pc(config) {}

    sim::Pc pc;
    uint16_t flags_after = 0;

    RegisterFrame call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.BX = bx;
        regs.CX = cx;
        regs.DX = dx;
        regs.ES = BiosBuffer.Segment;
        regs.DI = BiosBuffer.Offset;
        flags_after = pc.cpu_flags();
        pc.int_call(VideoVector, regs, flags_after);
        return regs;
    }
    uint16_t word(uint16_t offset) { return pc.read16(far_linear(BiosBuffer) + offset); }
    uint8_t byte(uint16_t offset) { return pc.read8(far_linear(BiosBuffer) + offset); }
};
