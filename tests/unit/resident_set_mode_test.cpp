// VBE 4F02h: which modes are set, what is re-timed, and the line geometry recorded.
#include "hw/voodoo_registers.h"
#include "resident_fixture.h"

namespace {

class VbeModeSet : public ResidentFixture {};

TEST_F(VbeModeSet, SixteenBitModeRecordsTwoBytesPerPixel) {
    ASSERT_EQ(int10(VbeSetMode, 0x123).AX, VbeSuccess);
    EXPECT_EQ(display().BitsPerPixel, 16);
    EXPECT_EQ(display().BytesPerScanLine, 1280);
    EXPECT_EQ(display().PixelsPerScanLine, 640);
    EXPECT_EQ(display().MaxScanLines, SixteenMegabytes / 1280);
    EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 1280u);
}

TEST_F(VbeModeSet, OriginalModeKeepsTheCardsTimingAndAnUndoubledStride) {
    // The interlaced 640x480 mode leaves the stride register doubled.
    ASSERT_EQ(int10(VbeSetMode, 0x12A).AX, VbeSuccess);
    EXPECT_EQ(voodoo_stride_doubled(), 1);
    EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 1280u);

    ASSERT_EQ(int10(VbeSetMode, 0x105).AX, VbeSuccess);
    EXPECT_EQ(voodoo_stride_doubled(), 0);
    EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 1024u);
    EXPECT_EQ(display().BytesPerScanLine, 1024);
    EXPECT_EQ(display().BitsPerPixel, 8);
    sim::MonitorView view = pc.monitor();
    EXPECT_EQ(view.active_width, 1024);
    EXPECT_EQ(view.active_height, 768);
    EXPECT_GT(view.hfreq_hz, 30000);
}

TEST_F(VbeModeSet, ModesOutsideTheTableFailWithoutTouchingTheCard) {
    ASSERT_EQ(int10(VbeSetMode, 0x122).AX, VbeSuccess);
    DisplayState before = display();
    sim::MonitorView view = pc.monitor();
    chain_to_recorder();
    pc.clear_port_log();
    options().OriginalVesa1024x768 = 0;
    for (uint16_t bx : {0x101, 0x4101, 0x105, 0x132, 0x1FF}) {
        RegisterFrame regs = int10(VbeSetMode, bx);
        EXPECT_EQ(regs.AX, VbeFailure) << std::hex << bx;
        EXPECT_EQ(regs.BX, bx);
    }
    EXPECT_TRUE(chained.empty());
    EXPECT_TRUE(pc.port_log().empty());
    EXPECT_EQ(display().BytesPerScanLine, before.BytesPerScanLine);
    EXPECT_EQ(pc.monitor().hfreq_hz, view.hfreq_hz);
}

TEST_F(VbeModeSet, ARefusalOfTheCardsBiosReachesTheCallerAndChangesNothing) {
    chain_to_recorder();
    pc.clear_port_log();
    RegisterFrame regs = int10(VbeSetMode, 0x4122);
    ASSERT_EQ(chained.size(), 2u);
    EXPECT_EQ(chained[1].BX, 0x4101);
    for (uint8_t r = 0; r < FrameWords; ++r)
        EXPECT_EQ(frame_get(regs, Reg(r)), frame_get(chain_answer, Reg(r))) << int(r);
    EXPECT_TRUE(pc.port_log().empty());
    EXPECT_EQ(display().BitsPerPixel, 0);
    EXPECT_EQ(display().BytesPerScanLine, 0);
}

TEST_F(VbeModeSet, AFifteenBitDepthIsRecordedAsSixteen) {
    // A card BIOS describing its 1024x768 high-colour mode as 15 bits per pixel.
    chain_through_spy();
    after_bios = [this](RegisterFrame& regs, uint16_t&) {
        if (regs.AX == VbeSuccess && regs.CX == 0x117)
            pc.write8(far_linear(FarAddress{regs.DI, regs.ES}) +
                          offsetof(ModeInfoBlock, BitsPerPixel),
                      15);
    };
    ASSERT_EQ(int10(VbeSetMode, 0x117).AX, VbeSuccess);
    EXPECT_EQ(display().BitsPerPixel, 16);
    EXPECT_EQ(display().BytesPerScanLine, 2048);
    EXPECT_EQ(display().PixelsPerScanLine, 1024);
}

TEST_F(VbeModeSet, EveryAddedModeComesOutOnItsOwnFifteenKilohertzTiming) {
    struct Case {
        uint16_t mode;
        int width, lines;
        bool interlace;
    };
    const Case cases[] = {
        {0x122, 640, 200, false}, {0x125, 640, 238, true},  {0x126, 320, 200, false},
        {0x129, 640, 240, false}, {0x12A, 640, 240, true},  {0x12D, 320, 240, false},
        {0x12E, 384, 224, false}, {0x131, 256, 240, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(int10(VbeSetMode, c.mode).AX, VbeSuccess) << std::hex << c.mode;
        sim::MonitorView view = pc.monitor();
        EXPECT_NEAR(view.hfreq_hz, c.mode == 0x131 ? 15840 : 15780, 40) << std::hex << c.mode;
        EXPECT_EQ(view.active_width, c.width) << std::hex << c.mode;
        EXPECT_EQ(view.active_height, c.lines) << std::hex << c.mode;
        EXPECT_EQ(voodoo_stride_doubled(), c.interlace ? 1 : 0) << std::hex << c.mode;
    }
}

// On a card of 1 MB the card's BIOS has no room for 1024x768 at 16 bits per pixel:
// the original mode 0x117 and an added 1024x768 mode on it (0x133) come back with the
// BIOS's refusal, nothing re-timed and the line geometry as it was.
class SmallCardModeSet : public ResidentFixture {
protected:
    static sim::PcConfig one_megabyte() {
        sim::PcConfig config;
        config.video_memory_mb = 1;
        return config;
    }
    SmallCardModeSet() : ResidentFixture(one_megabyte()) {}
};

TEST_F(SmallCardModeSet, TheBiosRefusalOfARealModeReachesTheCaller) {
    run({"-#",  "1344", "1024", "1024", "1048", "1184", "1344", "806",      "768",   "768", "771",
         "777", "805",  "0",    "0",    "0",    "0",    "0",    "65000000", "48363", "6000"});
    ASSERT_EQ(block().Modes.Slot[19].RealMode, 0x117);
    ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
    DisplayState before = display();
    sim::MonitorView view = pc.monitor();
    for (uint16_t mode : {0x4117, 0x4133}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(int10(VbeSetMode, mode).AX, VbeFailure);
        EXPECT_EQ(display().BytesPerScanLine, before.BytesPerScanLine);
        EXPECT_EQ(display().BitsPerPixel, before.BitsPerPixel);
        EXPECT_EQ(pc.monitor().htotal, view.htotal);
        EXPECT_EQ(pc.monitor().active_height, view.active_height);
    }
    EXPECT_EQ(int10(VbeSetMode, 0x4132).AX, VbeSuccess);  // 8 bits per pixel fit
    EXPECT_EQ(pc.monitor().active_width, 1024);
}

}  // namespace
