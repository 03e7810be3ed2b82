// Which INT 10h calls the service takes over, and how every other call passes through.
#include "resident/dispatch.h"
#include "resident_fixture.h"
#include "tests/dosbox/taken_call_cases.h"

namespace {

class VideoDispatch : public ResidentFixture {
protected:
    // Distinct values in all nine registers, AX given.
    static RegisterFrame caller_registers(uint16_t ax) {
        return frame_of_words({0xB1B1, 0xD1D1, 0x5151, 0xD5D5, 0xE5E5, 0xDDDD, 0xCCCC, 0xBBBB, ax});
    }
    static constexpr uint16_t CallerFlags = sim::FlagInterrupt | 0x0046;

    void expect_passed_through(uint16_t ax) {
        chained.clear();
        RegisterFrame regs = caller_registers(ax);
        uint16_t flags = CallerFlags;
        pc.int_call(0x10, regs, flags);
        ASSERT_EQ(chained.size(), 1u) << std::hex << ax;
        for (int r = 0; r < 9; ++r) {
            EXPECT_EQ(frame_get(chained[0], Reg(r)), frame_get(caller_registers(ax), Reg(r)))
                << std::hex << ax << " in " << r;
            EXPECT_EQ(frame_get(regs, Reg(r)), frame_get(chain_answer, Reg(r)))
                << std::hex << ax << " out " << r;
        }
        EXPECT_EQ(flags, CallerFlags) << std::hex << ax;
    }
};

TEST_F(VideoDispatch, CallsTheServiceDoesNotTakeOverReachThePreviousHandlerUntouched) {
    chain_to_recorder();
    const uint16_t calls[] = {0x4F04, 0x4F05, 0x4F08, 0x4F09, 0x4F0A, 0x4F0B,
                              0x4F15, 0x0014, 0x0094, 0x00FF, 0x0100,
                              0x1102, 0x0E41, 0x1A00, 0xFFFF};
    for (uint16_t ax : calls) expect_passed_through(ax);
    EXPECT_EQ(block().ModeXCountdown, 0);
}

TEST_F(VideoDispatch, WithTheServiceOffEveryCallPassesThrough) {
    chain_to_recorder();
    options().Enabled = 0;
    const uint16_t calls[] = {0x4F00, 0x4F01, 0x4F02, 0x4F06, 0x4F07, 0x0003, 0x0013};
    for (uint16_t ax : calls) expect_passed_through(ax);
    EXPECT_EQ(block().ModeXCountdown, 0);
}

// The table that the real-mode entry's decision is checked against in DOSBox: a call
// passed on reaches the previous handler at once, with no entry active; a taken one
// from a private stack, or not at all.
TEST_F(VideoDispatch, TakesTheCallsOfTheTableThatTheRealEntryIsCheckedAgainst) {
    struct OptionState {
        uint8_t Enabled, OwnPm;
    };
    for (OptionState state : {OptionState{1, 0}, OptionState{1, 1}, OptionState{0, 0}}) {
        options().Enabled = state.Enabled;
        options().OwnProtectedModeInterface = state.OwnPm;
        for (const TakenCallCase& c : TakenCallCases) {
            bool expected = state.Enabled != 0 && (state.OwnPm != 0 ? c.TakenWithOwnPm : c.Taken);
            SCOPED_TRACE(testing::Message() << std::hex << c.AX << " enabled " << int(state.Enabled)
                                            << " own pm " << int(state.OwnPm));
            EXPECT_EQ(video_call_taken(options(), caller_registers(c.AX)), expected);
            std::vector<uint8_t> depths;
            pc.install_handler(RecorderAddress, [&](RegisterFrame& regs, uint16_t&) {
                depths.push_back(copy->entry.NestingDepth);
                regs = chain_answer;
            });
            chain_video(*copy, RecorderAddress);
            RegisterFrame regs = caller_registers(c.AX);
            regs.BX = c.BX;
            regs.CX = c.CX;
            regs.DX = c.DX;
            pc.int10(regs);
            bool passed_on = !depths.empty() && depths[0] == 0;
            EXPECT_EQ(passed_on, !expected);
        }
    }
}

// A mode set keeping the memory is hooked as the mode without AL bit 7: 93h starts the
// Mode X countdown as 13h does; past 13h the bit makes no VGA mode of it.
TEST_F(VideoDispatch, ModeSetKeepingTheMemoryIsHookedAsTheModeWithoutTheBit) {
    chain_to_recorder();
    int10(0x0093);
    EXPECT_EQ(block().ModeXCountdown, 1);
    int10(0x0094);
    EXPECT_EQ(block().ModeXCountdown, 0);
}

TEST_F(VideoDispatch, OwnProtectedModeInterfaceIsOffAndCannotAnswer) {
    EXPECT_EQ(options().OwnProtectedModeInterface, 0);
    // Forced on, the provider answers from its own (empty) table and never chains.
    chain_to_recorder();
    options().OwnProtectedModeInterface = 1;
    RegisterFrame regs = caller_registers(0x4F0A);
    regs.BX = 0x1200;
    pc.int10(regs);
    EXPECT_EQ(regs.AX, VbeSuccess);
    EXPECT_EQ(regs.ES, 0);
    EXPECT_EQ(regs.DI, 0);
    EXPECT_EQ(regs.CX, 0);
    EXPECT_EQ(regs.BX, 0x1200);
    EXPECT_EQ(int10(0x4F0A, 0x0001).AX, VbeFailure);
    EXPECT_TRUE(chained.empty());
}

}  // namespace
