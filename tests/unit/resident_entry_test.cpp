// The interrupt entries of a copy: bookkeeping, stack slots and frames, nesting through
// the previous handler, the flags rule, the x87 state and the running copy.
#include "resident_fixture.h"
#include <cstring>

namespace {

using sim::TimerStackTop;
using sim::VideoStackTop;
constexpr uint16_t FrameBytes = sizeof(RegisterFrame);

class InterruptEntries : public ResidentFixture {
protected:
    const sim::EntryBookkeeping& bookkeeping() { return copy->entry; }

    RegisterFrame frame_at(uint16_t offset) {
        RegisterFrame frame;
        std::memcpy(&frame, pc.memory() + far_linear(FarAddress{offset, copy->psp}), FrameBytes);
        return frame;
    }

    uint16_t word_at(FarAddress at, uint16_t plus = 0) { return pc.read16(far_linear(at) + plus); }

    static RegisterFrame registers(uint16_t ax, uint16_t fill) {
        RegisterFrame regs{};
        for (uint8_t r = 0; r < FrameWords; ++r) frame_set(regs, Reg(r), uint16_t(fill + r));
        regs.AX = ax;
        return regs;
    }
};

TEST_F(InterruptEntries, ACallLeavesTheBookkeepingAndTheCallersStackAsTheyWere) {
    FarAddress stack = pc.stack();
    int10(VbeSetMode, 0x122);
    int10(0x0003);
    int10(0x4F05);
    EXPECT_EQ(bookkeeping().NestingDepth, 0);
    EXPECT_EQ(bookkeeping().StackOffset, 0);
    EXPECT_TRUE(far_is_null(bookkeeping().SavedVideoStack));
    EXPECT_EQ(far_linear(pc.stack()), far_linear(stack));
}

TEST_F(InterruptEntries, ANestedCallRunsInTheSecondSlotAndLevelOneComesBackIntact) {
    // Mode sets, which the service takes and hands down to the previous handler.
    const RegisterFrame outer = registers(0x0013, 0x1000);
    const RegisterFrame inner = registers(0x0013, 0x2000);
    int level = 0;
    FarAddress level1_saved{};
    pc.install_handler(RecorderAddress, [&](RegisterFrame& regs, uint16_t&) {
        ++level;
        if (level == 1) {
            EXPECT_EQ(bookkeeping().NestingDepth, 1);
            EXPECT_EQ(bookkeeping().StackOffset, VIDEO_SLOT_SIZE);
            EXPECT_TRUE(same_words(frame_at(VideoStackTop - FrameBytes), outer));
            level1_saved = bookkeeping().SavedVideoStack;
            RegisterFrame nested = inner;
            pc.int10(nested);
            EXPECT_TRUE(same_words(nested, chain_answer));
            // Back in level 1: its frame, saved words and slot are untouched.
            EXPECT_EQ(bookkeeping().NestingDepth, 1);
            EXPECT_EQ(bookkeeping().StackOffset, VIDEO_SLOT_SIZE);
            EXPECT_EQ(far_linear(bookkeeping().SavedVideoStack), far_linear(level1_saved));
            EXPECT_EQ(word_at(level1_saved), 0);
            EXPECT_EQ(word_at(level1_saved, 2), 0);
            EXPECT_TRUE(same_words(frame_at(VideoStackTop - FrameBytes), outer));
        } else {
            EXPECT_EQ(bookkeeping().NestingDepth, 2);
            EXPECT_EQ(bookkeeping().StackOffset, 2 * VIDEO_SLOT_SIZE);
            EXPECT_TRUE(same_words(frame_at(VideoStackTop - VIDEO_SLOT_SIZE - FrameBytes), inner));
            // Level 2 was entered on level 1's private stack, below its frame and x87
            // area, and keeps level 1's saved stack words there.
            FarAddress saved = bookkeeping().SavedVideoStack;
            EXPECT_EQ(saved.Segment, copy->psp);
            EXPECT_LT(saved.Offset, VideoStackTop - FrameBytes - X87_AREA_SIZE);
            EXPECT_GE(saved.Offset, VideoStackTop - VIDEO_SLOT_SIZE);
            EXPECT_EQ(word_at(saved), level1_saved.Offset);
            EXPECT_EQ(word_at(saved, 2), level1_saved.Segment);
        }
        regs = chain_answer;
    });
    chain_video(*copy, RecorderAddress);
    RegisterFrame regs = outer;
    pc.int10(regs);
    EXPECT_EQ(level, 2);
    EXPECT_TRUE(same_words(regs, chain_answer));
    EXPECT_EQ(bookkeeping().NestingDepth, 0);
    EXPECT_EQ(bookkeeping().StackOffset, 0);
    EXPECT_TRUE(far_is_null(bookkeeping().SavedVideoStack));
}

TEST_F(InterruptEntries, TheEighthNestedCallGoesToThePreviousHandlerAsItCame) {
    chain_to_recorder();
    copy->entry.NestingDepth = VIDEO_MAX_ACTIVE;
    copy->entry.StackOffset = VIDEO_MAX_ACTIVE * VIDEO_SLOT_SIZE;
    copy->entry.SavedVideoStack = FarAddress{0x1234, copy->psp};
    // A call the service would answer itself passes unchanged.
    RegisterFrame regs = registers(VbeModeInfo, 0x3000);
    regs.CX = 0x122;
    const RegisterFrame sent = regs;
    uint16_t flags = sim::FlagInterrupt;
    pc.int_call(0x10, regs, flags);
    ASSERT_EQ(chained.size(), 1u);
    EXPECT_TRUE(same_words(chained[0], sent));
    EXPECT_TRUE(same_words(regs, chain_answer));
    // The previous handler returns to the caller itself, with its own flags.
    EXPECT_EQ(flags, sim::FlagInterrupt | sim::FlagCarry);
    EXPECT_EQ(bookkeeping().NestingDepth, 7);
    EXPECT_EQ(bookkeeping().StackOffset, VIDEO_MAX_ACTIVE * VIDEO_SLOT_SIZE);
    EXPECT_EQ(far_linear(bookkeeping().SavedVideoStack), far_linear(FarAddress{0x1234, copy->psp}));
}

TEST_F(InterruptEntries, HandlersRunWithInterruptsOffAndAsTheirOwnCopy) {
    sim::ProgramCopy& program = pc.load_program();
    pc.set_running_copy(&program);
    bool ran = false;
    pc.install_handler(RecorderAddress, [&](RegisterFrame&, uint16_t&) {
        ran = true;
        EXPECT_FALSE(pc.interrupts_enabled());
        EXPECT_EQ(&pc.running_copy(), copy);
    });
    chain_video(*copy, RecorderAddress);
    pc.set_interrupts_enabled(true);
    int10(0x0013);
    EXPECT_TRUE(ran);
    EXPECT_EQ(&pc.running_copy(), &program);
}

TEST_F(InterruptEntries, TheCallersX87ControlWordSurvivesTheClockSearch) {
    uint16_t own = 0x0C7F;  // round toward zero, extended precision, all exceptions masked
    uint16_t saved = 0;
    uint16_t after = 0;
    asm volatile("fnstcw %0" : "=m"(saved));
    asm volatile("fldcw %0" : : "m"(own));
    int10(VbeSetMode, 0x122);
    asm volatile("fnstcw %0" : "=m"(after));
    asm volatile("fldcw %0" : : "m"(saved));
    EXPECT_EQ(after, own);
    EXPECT_NEAR(pc.monitor().hfreq_hz, 15780, 40);
}

// An idle tick, with no Mode X re-timing pending, has only the previous handler's work:
// the entry hands it on at once, on the interrupted stack, with its registers.
TEST_F(InterruptEntries, AnIdleTickGoesOnToThePreviousHandlerOnTheInterruptedStack) {
    static constexpr FarAddress TimerSpy{0x0300, 0xE000};
    FarAddress stack = pc.stack();
    bool ran = false;
    pc.install_handler(TimerSpy, [&](RegisterFrame& regs, uint16_t& flags) {
        ran = true;
        EXPECT_EQ(pc.stack().Segment, stack.Segment);
        EXPECT_LT(pc.stack().Offset, stack.Offset);
        EXPECT_FALSE(bookkeeping().TimerActive);
        pc.call_handler(pc.bios_timer_handler(), regs, flags);
    });
    chain_timer(*copy, TimerSpy);
    ASSERT_EQ(block().ModeXCountdown, 0);
    pc.tick();
    EXPECT_TRUE(ran);
    EXPECT_EQ(far_linear(pc.stack()), far_linear(stack));
}

TEST_F(InterruptEntries, APendingTickRunsOnTheTimerStackAndANestedTickOnlyChains) {
    static constexpr FarAddress TimerSpy{0x0300, 0xE000};
    block().ModeXCountdown = 1;
    int calls = 0;
    FarAddress saved{};
    pc.install_handler(TimerSpy, [&](RegisterFrame& regs, uint16_t& flags) {
        ++calls;
        EXPECT_FALSE(pc.interrupts_enabled());
        if (calls == 1) {
            saved = bookkeeping().SavedTimerStack;
            EXPECT_EQ(pc.stack().Segment, copy->psp);
            EXPECT_LT(pc.stack().Offset, TimerStackTop - FrameBytes);
            // The BIOS handler enables interrupts and the next tick arrives early.
            pc.tick();
            EXPECT_EQ(far_linear(bookkeeping().SavedTimerStack), far_linear(saved));
        }
        pc.call_handler(pc.bios_timer_handler(), regs, flags);
    });
    chain_timer(*copy, TimerSpy);
    FarAddress stack = pc.stack();
    uint32_t before = pc.bios_ticks();
    pc.tick();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(pc.bios_ticks(), before + 2);
    // The interrupted code's stack below the three words of the interrupt.
    EXPECT_EQ(saved.Segment, stack.Segment);
    EXPECT_EQ(saved.Offset, stack.Offset - 6);
    EXPECT_FALSE(bookkeeping().TimerActive);
    EXPECT_EQ(far_linear(pc.stack()), far_linear(stack));
}

}  // namespace
