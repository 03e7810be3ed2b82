// The re-timing sequences of each kind of mode, in the order the hardware needs.
#include "hw/voodoo.h"
#include "tests/unit/retime_fixture.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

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

}  // namespace
