// With its extensions on, the card compares the horizontal blanking end in 7 bits and
// the sync end in 6, taking the high bits from CRTC 0x1A. A standard mode set leaves
// there the bits of the BIOS's own timing, or of the VBE mode re-timed before: every
// re-timing writes them from its own timing. Seen through the whole PC: an added VBE
// mode, then a standard mode set through the resident copy.
#include "resident_fixture.h"
#include "timing/builtin_timings.h"

namespace {

class StaleExtensionBits : public ResidentFixture {};

TEST_F(StaleExtensionBits, EachVgaRetimingWritesTheExtensionRegistersOfItsTiming) {
    struct Case {
        uint16_t vbe_mode;  // leaves CRTC 0x1A as its timing needs it
        uint16_t vga_mode;
        int ticks;  // Mode X is re-timed on the fifth tick
        const char* sequence;
        int width, height;  // the timing the monitor must get
    };
    // 640x200 needs bit 6 of its blanking end in 0x1A bit 5 (0xA0), 320x200 does not
    // (0x80); the BIOS's own 320x200 modes need neither end bit (0x00).
    // clang-format off
    const Case cases[] = {
        {0x4122, 0x000D, 0, "graphics", 320, 200},
        {0x4122, 0x0004, 0, "graphics, CGA", 320, 200},
        {0x4122, 0x0001, 0, "text40", 320, 200},
        {0x4126, 0x0003, 0, "text80", 640, 200},
        {0x4126, 0x0013, 5, "mode x", 640, 200},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        ASSERT_EQ(int10(0x4F02, c.vbe_mode).AX, 0x004F);
        int10(c.vga_mode);
        for (int i = 0; i < c.ticks; ++i) pc.tick();
        TimingRecord t;
        ASSERT_EQ(find_timing(t, int16_t(c.width), int16_t(c.height)), 1);
        EXPECT_EQ(pc.crtc(0x1A), c.width == 320 ? 0x80 : 0xA0);
        EXPECT_EQ(pc.crtc(0x1B), 0x00);
        sim::MonitorView v = pc.monitor();
        EXPECT_EQ(v.htotal, t.HTotal);
        EXPECT_EQ(v.active_width, t.HDispEnd);
        EXPECT_EQ(v.hblank_start, t.HBlankStart);
        EXPECT_EQ(v.hblank_end, t.HBlankEnd);
        EXPECT_EQ(v.hsync_start, t.HSyncStart);
        EXPECT_EQ(v.hsync_end, t.HSyncEnd);
        EXPECT_EQ(v.vtotal, t.VTotal);
        EXPECT_EQ(v.vblank_start, t.VBlankStart);
        EXPECT_EQ(v.vblank_end, t.VBlankEnd);
        EXPECT_EQ(v.vsync_start, t.VSyncStart);
        EXPECT_EQ(v.vsync_end, t.VSyncEnd);
        EXPECT_NEAR(v.hfreq_hz, t.HorzHZ, 30);  // text80: 14.161 MHz over 896 pixels
    }
}

}  // namespace
