// One call from a program to the monitor: INT 10h AX=4F02h BX=4122h sets the added
// 640x200 8-bit mode over the card's 640x480 mode and re-times it to 15 kHz.
#include "hw/pll.h"
#include "hw/voodoo_registers.h"
#include "resident_fixture.h"
#include <cmath>

namespace {

class RoadOfOneCall : public ResidentFixture {};

TEST_F(RoadOfOneCall, AddedMode122ComesOutAt15kHzAnd60Hz) {
    chain_through_spy();
    RegisterFrame regs = int10(VbeSetMode, 0x4122);
    EXPECT_EQ(regs.AX, VbeSuccess);

    // The card's BIOS is asked for its mode 101h, then sets it with the caller's flags.
    ASSERT_EQ(bios_calls.size(), 2u);
    EXPECT_EQ(bios_calls[0].in.AX, VbeModeInfo);
    EXPECT_EQ(bios_calls[0].in.CX, 0x101);
    EXPECT_EQ(bios_calls[1].in.AX, VbeSetMode);
    EXPECT_EQ(bios_calls[1].in.BX, 0x4101);
    EXPECT_EQ(regs.BX, bios_calls[1].out.BX);

    // The built-in 640x200 timing with the blanking re-derived from the sync and totals.
    const std::pair<uint8_t, uint8_t> crtc[] = {
        {0x00, 0x6B}, {0x01, 0x4F}, {0x02, 0x60}, {0x03, 0x8F}, {0x04, 0x60},
        {0x05, 0x8A}, {0x06, 0x05}, {0x10, 0xDD}, {0x12, 0xC7}, {0x15, 0xC8},
        {0x16, 0x06}, {0x1A, 0xA0}, {0x1B, 0x00}};
    for (auto [index, value] : crtc) EXPECT_EQ(pc.crtc(index), value) << "CRTC " << int(index);
    EXPECT_EQ(pc.crtc(0x11) & 0x8F, 0x8F);  // sync end 223, write-protected again
    EXPECT_EQ(pc.crtc(0x09) & 0xA0, 0x00);

    PllSetting setting{};
    pll_search(14138880, setting);
    EXPECT_EQ(pc.card_reg(PllCtrl0), pll_control_value(setting));
    EXPECT_EQ(pc.misc() & 0xCC, 0xCC);  // programmable clock, both syncs negative
    EXPECT_EQ(pc.card_reg(VidScreenSize), 640u | (200u << 12));
    EXPECT_EQ(pc.card_reg(VidProcCfg) & 0x11, 0x01);
    EXPECT_EQ(pc.card_reg(DacMode) & 1, 0u);
    EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 640u);

    EXPECT_EQ(display().BitsPerPixel, 8);
    EXPECT_EQ(display().PixelsPerScanLine, 640);
    EXPECT_EQ(display().BytesPerScanLine, 640);
    EXPECT_EQ(display().MaxScanLines, SixteenMegabytes / 640);

    sim::MonitorView view = pc.monitor();
    EXPECT_NEAR(view.hfreq_hz, 15780, 20);
    EXPECT_NEAR(view.vfreq_hz, 60.0, 0.1);
    EXPECT_EQ(view.active_width, 640);
    EXPECT_EQ(view.active_height, 200);
    EXPECT_EQ(view.htotal, 896);
    EXPECT_EQ(view.vtotal, 263);
    EXPECT_TRUE(view.hsync_negative && view.vsync_negative);
    EXPECT_FALSE(view.interlace || view.double_scan);
}

}  // namespace
