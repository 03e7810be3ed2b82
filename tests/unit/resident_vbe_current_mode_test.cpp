// Programs that set, save and restore modes through VBE alone: 4F02h of the standard
// VGA mode numbers, 4F03h while a mode of the system's own 4F02h is in effect, and
// the Mode X countdown across a 4F02h.
#include "resident_fixture.h"

namespace {

constexpr uint32_t TextCell = 0xB8000;  // the top left character and its attribute
constexpr uint16_t MarkedCell = 0x1E51;
constexpr uint32_t BiosModeByte = 0x449;

class ModesThroughVbe : public ResidentFixture {
protected:
    // What 4F03h answers, and whether the card's BIOS was asked for it.
    struct Current {
        uint16_t ax, bx;
        bool asked_bios;
    };
    Current current_mode() {
        size_t calls = bios_calls.size();
        RegisterFrame regs = int10(VbeCurrentMode);
        return {regs.AX, regs.BX, bios_calls.size() > calls};
    }
    bool on_15_khz() { return pc.monitor().hfreq_hz < 20000; }
};

// A program that leaves its graphics mode with 4F02h of a VGA number gets the mode set
// as AH = 00h makes it, re-timing and all; keep-memory becomes AL bit 7, which the
// BIOS keeps the text for, and the other flag bits are dropped.
TEST_F(ModesThroughVbe, VgaNumbersAreTheStandardModeSet) {
    struct Case {
        uint16_t bx;
        uint16_t bios_ax;  // the mode set the card's BIOS receives
        uint8_t mode_byte;
        bool retimed;
        bool memory_kept;
    };
    const Case cases[] = {
        {0x0003, 0x0003, 0x03, true, false}, {0x4003, 0x0003, 0x03, true, false},
        {0x8003, 0x0083, 0x03, true, true}, {0x0012, 0x0012, 0x12, true, false},
        {0x0001, 0x0001, 0x01, true, false}, {0x8012, 0x0092, 0x12, true, true},
        {0x8000, 0x0080, 0x00, true, true},
    };
    chain_through_spy();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bx);
        ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
        int10(0x0003);
        pc.write16(TextCell, MarkedCell);
        bios_calls.clear();
        RegisterFrame regs = int10(VbeSetMode, c.bx);
        EXPECT_EQ(regs.AX, VbeSuccess);
        ASSERT_FALSE(bios_calls.empty());
        EXPECT_EQ(bios_calls[0].in.AX, c.bios_ax);
        EXPECT_EQ(pc.read8(BiosModeByte), c.mode_byte);
        EXPECT_EQ(on_15_khz(), c.retimed);
        if (c.mode_byte == 0x03) {
            EXPECT_EQ(pc.read16(TextCell) == MarkedCell, c.memory_kept);
        }
        // The card's BIOS would answer the kept memory's mode without bit 15.
        Current current = current_mode();
        EXPECT_EQ(current.asked_bios, !c.memory_kept);
        if (c.memory_kept) {
            EXPECT_EQ(current.bx, c.bx);
        }
    }
}

TEST_F(ModesThroughVbe, VgaNumber13hStartsTheModeXCountdown) {
    EXPECT_EQ(int10(VbeSetMode, 0x0013).AX, VbeSuccess);
    EXPECT_EQ(block().ModeXCountdown, 1);
    EXPECT_EQ(pc.read8(BiosModeByte), 0x13);
}

TEST_F(ModesThroughVbe, NumbersPastTheVgaModesAreStillRefused) {
    chain_to_recorder();
    for (uint16_t bx : {0x0014, 0x0054, 0x00FF, 0x80FF}) {
        SCOPED_TRACE(testing::Message() << std::hex << bx);
        EXPECT_EQ(int10(VbeSetMode, bx).AX, VbeFailure);
    }
    EXPECT_TRUE(chained.empty());
}

// 4F03h gives back what the program asked 4F02h for, with bit 14 for the linear frame
// buffer and bit 15 for the kept memory, without asking the card's BIOS, whose answer
// would be the real mode underneath.
TEST_F(ModesThroughVbe, AnswersTheModeTheProgramSet) {
    chain_through_spy();
    for (uint16_t bx : {0x4122, 0x0122, 0x8123, 0xC12A, 0x4105, 0x7131}) {
        SCOPED_TRACE(testing::Message() << std::hex << bx);
        ASSERT_EQ(int10(VbeSetMode, bx).AX, VbeSuccess);
        Current current = current_mode();
        EXPECT_EQ(current.ax, VbeSuccess);
        EXPECT_EQ(current.bx, bx & 0xC1FF);
        EXPECT_FALSE(current.asked_bios);
    }
}

TEST_F(ModesThroughVbe, AfterAnyOtherModeSetTheCardsBiosAnswers) {
    chain_through_spy();
    const uint16_t other_sets[] = {0x0003, 0x0013, 0x0093, 0x0014};
    for (uint16_t ax : other_sets) {
        SCOPED_TRACE(testing::Message() << std::hex << ax);
        ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
        int10(ax);
        Current current = current_mode();
        EXPECT_TRUE(current.asked_bios);
        EXPECT_EQ(current.bx, ax & 0x7F);
    }
    ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
    int10(VbeSetMode, 0x0003);
    EXPECT_TRUE(current_mode().asked_bios);
    // A mode the system refuses leaves the mode before it in effect.
    ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
    EXPECT_EQ(int10(VbeSetMode, 0x4101).AX, VbeFailure);
    EXPECT_EQ(current_mode().bx, 0x4122);
}

// A program that saves the mode with 4F03h, sets mode 13h and restores the saved one
// gets the added mode back on its 15 kHz timing.
TEST_F(ModesThroughVbe, ASavedModeIsRestored) {
    ASSERT_EQ(int10(VbeSetMode, 0x4122).AX, VbeSuccess);
    uint16_t saved = current_mode().bx;
    int10(0x0013);
    RegisterFrame restore = int10(VbeSetMode, saved);
    EXPECT_EQ(restore.AX, VbeSuccess);
    sim::MonitorView view = pc.monitor();
    EXPECT_EQ(view.active_width, 640);
    EXPECT_EQ(view.active_height, 200);
    EXPECT_TRUE(on_15_khz());
    EXPECT_EQ(display().BytesPerScanLine, 640);
    EXPECT_EQ(current_mode().bx, 0x4122);
}

}  // namespace
