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

// After the interlaced 640x480 mode, whose stride register holds two lines, every kind
// of mode set counts the stride as the BIOS wrote it: 4F06h and the next interlaced
// mode start from one line.
TEST_F(VbeModeSet, EveryModeSetAfterAnInterlacedModeCountsTheStrideUndoubled) {
    struct Next {
        const char* name;
        uint16_t ax, bx;
        uint32_t stride;  // the register's, 0 for a VGA mode
    };
    const Next next[] = {{"added 640x200", VbeSetMode, 0x122, 640},
                         {"the card's 1024x768", VbeSetMode, 0x105, 1024},
                         {"VGA mode 12h", 0x0012, 0, 0},
                         {"VGA text", 0x0003, 0, 0},
                         {"mode 13h", 0x0013, 0, 0}};
    for (const Next& n : next) {
        SCOPED_TRACE(n.name);
        ASSERT_EQ(int10(VbeSetMode, 0x12A).AX, VbeSuccess);
        ASSERT_EQ(voodoo_stride_doubled(), 1);
        int10(n.ax, n.bx);
        EXPECT_EQ(voodoo_stride_doubled(), 0);
        if (n.stride != 0) {
            EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), n.stride);
        }
    }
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

// On a card of little memory the card's BIOS has no room for its largest modes at 16
// bits per pixel. The card's own mode and the added mode on it come back with the BIOS's
// refusal, and the mode before stays as it was: an added mode's line geometry and
// timing, or mode 13h's Mode X countdown, which still captures and re-times what the
// program made of it. The added mode of the size at 8 bits per pixel fits.
struct SmallCard {
    const char* name;
    uint32_t megabytes;
    std::vector<std::string> timing;  // a user timing of the size, modes 132h and 133h
    uint16_t real16;                  // the card's own mode of the size at 16 bits
    uint16_t width;
};

void PrintTo(const SmallCard& c, std::ostream* os) { *os << c.name; }

class SmallCardModeSet : public ResidentFixture, public ::testing::WithParamInterface<SmallCard> {
protected:
    static sim::PcConfig memory_of(uint32_t megabytes) {
        sim::PcConfig config;
        config.video_memory_mb = megabytes;
        return config;
    }
    SmallCardModeSet() : ResidentFixture(memory_of(GetParam().megabytes)) {}
};

TEST_P(SmallCardModeSet, TheBiosRefusalReachesTheCallerAndLeavesTheModeBefore) {
    const SmallCard& c = GetParam();
    std::vector<std::string> args = {"-#"};
    args.insert(args.end(), c.timing.begin(), c.timing.end());
    run(args);
    ASSERT_EQ(block().Modes.Slot[19].ModeNumber, 0x133);
    ASSERT_EQ(block().Modes.Slot[19].RealMode, c.real16);

    ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
    DisplayState before = display();
    sim::MonitorView view = pc.monitor();
    for (uint16_t mode : {uint16_t(0x4000 | c.real16), uint16_t(0x4133)}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(int10(VbeSetMode, mode).AX, VbeFailure);
        EXPECT_EQ(display().BytesPerScanLine, before.BytesPerScanLine);
        EXPECT_EQ(display().BitsPerPixel, before.BitsPerPixel);
        EXPECT_EQ(pc.monitor().htotal, view.htotal);
        EXPECT_EQ(pc.monitor().active_height, view.active_height);
    }

    int10(0x0013);
    pc.tick();
    EXPECT_EQ(int10(VbeSetMode, 0x4133).AX, VbeFailure);
    EXPECT_EQ(block().ModeXCountdown, 2);
    for (int i = 0; i < 4; ++i) pc.tick();
    EXPECT_EQ(block().ModeXCountdown, 0);
    EXPECT_LT(pc.monitor().hfreq_hz, 20000);
    // The countdown ran out with the capture that QUORVEL -i reports.
    const ModeEntry& captured = block().Modes.Slot[LastModeXSlot];
    EXPECT_EQ(captured.Width, 640);
    EXPECT_EQ(captured.Height, 200);

    EXPECT_EQ(int10(VbeSetMode, 0x4132).AX, VbeSuccess);
    EXPECT_EQ(pc.monitor().active_width, c.width);
}

const SmallCard SmallCards[] = {
    {"one_megabyte_1024x768",
     1,
     {"1344", "1024", "1024", "1048", "1184", "1344", "806", "768",      "768",   "771",
      "777",  "805",  "0",    "0",    "0",    "0",    "0",   "65000000", "48363", "6000"},
     0x117,
     1024},
    {"two_megabytes_1280x1024",
     2,
     {"1688", "1280", "1280", "1328", "1440", "1680", "1066", "1024",      "1024",  "1025",
      "1028", "1065", "1",    "1",    "0",    "0",    "0",    "108000000", "63981", "6002"},
     0x11A,
     1280},
};

INSTANTIATE_TEST_SUITE_P(Cards, SmallCardModeSet, ::testing::ValuesIn(SmallCards),
                         [](const ::testing::TestParamInfo<SmallCard>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
