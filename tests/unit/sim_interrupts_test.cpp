// Memory, the interrupt vector table and the way interrupts and chained calls run:
// the INT pushes FLAGS, CS and IP and clears IF; the flags a handler hands back are
// what the caller gets; an address without code is a crash, not a silent return.
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "platform/sim/pc.h"
#include "platform/sim/sim_fault.h"
#include <gtest/gtest.h>

namespace {

TEST(SimMemory, VectorsAreOffsetThenSegmentAndAddressesWrapAt1MB) {
    sim::Pc pc;
    pc.set_vector(0x10, FarAddress{0x1234, 0xABCD});
    EXPECT_EQ(pc.read16(0x40), 0x1234);
    EXPECT_EQ(pc.read16(0x42), 0xABCD);
    pc.write16(far_linear(FarAddress{0xFFFF, 0xFFFF}), 0xBEEF);  // FFFF:FFFF is 0FFEF
    EXPECT_EQ(pc.read16(0x0FFEF), 0xBEEF);
    pc.write32(0x46C, 0x00010002);
    EXPECT_EQ(pc.bios_ticks(), 0x00010002u);
}

TEST(SimMemory, AtPowerOnTheVectorsNameTheBiosHandlers) {
    sim::Pc pc;
    EXPECT_EQ(far_linear(pc.vector(0x10)), far_linear(pc.bios_video_handler()));
    EXPECT_EQ(far_linear(pc.vector(0x08)), far_linear(pc.bios_timer_handler()));
    EXPECT_EQ(pc.bios_video_handler().Segment, 0xC000);
    EXPECT_EQ(far_linear(pc.bios_timer_handler()), far_linear(FarAddress{0xFEA5, 0xF000}));
    RegisterFrame regs{};
    uint16_t flags = pc.cpu_flags();
    pc.int_call(0x21, regs, flags);  // an unused vector reaches a lone IRET
}

TEST(SimInterrupts, IntPushesTheInterruptFrameAndClearsTheInterruptFlag) {
    sim::Pc pc;
    constexpr FarAddress Handler{0x0000, 0xE000};
    FarAddress caller = pc.stack();
    FarAddress inside{};
    bool enabled_inside = true;
    pc.install_handler(Handler, [&](RegisterFrame& regs, uint16_t& flags) {
        inside = pc.stack();
        enabled_inside = pc.interrupts_enabled();
        regs.AX = 0x004F;
        flags |= sim::FlagCarry;  // returned with RETF 2
    });
    pc.set_vector(0x10, Handler);
    pc.set_interrupts_enabled(true);
    RegisterFrame regs{};
    uint16_t flags = pc.cpu_flags();
    pc.int_call(0x10, regs, flags);
    EXPECT_EQ(far_linear(inside), far_linear(caller) - 6);
    EXPECT_EQ(pc.read16(far_linear(inside) + 4), uint16_t(flags & ~sim::FlagCarry));
    EXPECT_FALSE(enabled_inside);
    EXPECT_TRUE(pc.interrupts_enabled());  // IF comes back from the returned flags
    EXPECT_TRUE(flags & sim::FlagCarry);
    EXPECT_EQ(regs.AX, 0x004F);
    EXPECT_EQ(far_linear(pc.stack()), far_linear(caller));
}

// The program's own calls through the platform: one record carries the registers in,
// and the registers and flags the handler returns back, its carry the failure answer.
TEST(SimInterrupts, AProgramsCallGetsBackTheRegistersAndFlagsOfTheHandler) {
    struct Case {
        uint8_t vector;
        void (*call)(BiosRegs&);
        bool carry;
    };
    const Case cases[] = {{VideoVector, video_call, true},
                          {VideoVector, video_call, false},
                          {MultiplexVector, multiplex_call, true},
                          {MultiplexVector, multiplex_call, false}};
    for (const Case& c : cases) {
        sim::Pc pc;
        constexpr FarAddress Handler{0x0000, 0xE000};
        uint16_t flags_in = 0;
        pc.install_handler(Handler, [&](RegisterFrame& regs, uint16_t& flags) {
            flags_in = flags;
            regs.BX = uint16_t(regs.AX + 1);
            regs.ES = 0x1234;
            flags = uint16_t(c.carry ? flags | sim::FlagCarry : flags & ~sim::FlagCarry);
        });
        pc.set_vector(c.vector, Handler);
        pc.set_interrupts_enabled(true);
        BiosRegs regs{};
        regs.AX = 0x4F00;
        c.call(regs);
        EXPECT_EQ(flags_in, pc.cpu_flags()) << int(c.vector);
        EXPECT_EQ(regs.BX, 0x4F01) << int(c.vector);
        EXPECT_EQ(regs.ES, 0x1234) << int(c.vector);
        EXPECT_EQ(call_failed(regs), c.carry) << int(c.vector);
    }
}

TEST(SimInterrupts, CallingWhereNoCodeIsIsAFault) {
    sim::Pc pc;
    pc.set_vector(0x10, FarAddress{0x0000, 0x9000});
    RegisterFrame regs{};
    EXPECT_THROW(pc.int10(regs), sim::Fault);
    pc.install_handler(FarAddress{0x0010, 0x8FFF}, [](RegisterFrame&, uint16_t&) {});
    EXPECT_NO_THROW(pc.int10(regs));  // the same linear address under another segment
    pc.remove_handler(FarAddress{0x0000, 0x9000});
    EXPECT_THROW(pc.int10(regs), sim::Fault);
}

TEST(SimTimer, EachTickCountsInTheBiosDataAreaAndCallsInt1C) {
    sim::Pc pc;
    int user_ticks = 0;
    pc.install_handler(FarAddress{0x0000, 0xE000},
                       [&](RegisterFrame&, uint16_t&) { ++user_ticks; });
    pc.set_vector(0x1C, FarAddress{0x0000, 0xE000});
    pc.tick();
    pc.tick();
    EXPECT_EQ(pc.bios_ticks(), 2u);
    EXPECT_EQ(user_ticks, 2);
    pc.write32(0x46C, 0x1800AF);  // the last tick before midnight
    pc.tick();
    EXPECT_EQ(pc.bios_ticks(), 0u);
    EXPECT_EQ(pc.read8(0x470), 1);
}

}  // namespace
