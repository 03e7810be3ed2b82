#include "installer/memory_chain.h"
#include "installer/residency.h"
#include "installer_run_fixture.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/dos_layout.h"
#include <cstdio>
#include <string>

namespace {

class Unloading : public InstallerRun {
protected:
    // A program loaded after the resident copy that hooks a vector and chains on.
    void hook(uint8_t vector, FarAddress at) {
        FarAddress below = pc.vector(vector);
        pc.install_handler(at, [this, below](RegisterFrame& regs, uint16_t& flags) {
            pc.call_handler(below, regs, flags);
        });
        pc.set_vector(vector, at);
    }

    // DOS's own INT 2Dh handler, an IRET, is what the copy found there.
    static std::string restored(FarAddress video, FarAddress timer,
                                FarAddress multiplex = sim::IretEntry) {
        char text[150];
        std::snprintf(text, sizeof text,
                      "Restored old Int 0x10 at (%04X:%04X)\nRestored old Int  0x8 at (%04X:%04X)\n"
                      "Restored old Int 0x2D at (%04X:%04X)\n",
                      video.Segment, video.Offset, timer.Segment, timer.Offset, multiplex.Segment,
                      multiplex.Offset);
        return text;
    }

    // The resident copy still serves both interrupts.
    void expect_working() {
        EXPECT_EQ(horizontal_rate_of_mode_122(), 15780);
        uint32_t ticks = pc.bios_ticks();
        pc.tick();
        EXPECT_EQ(pc.bios_ticks(), ticks + 1);
    }
};

constexpr char Refusal[] = "Unable to unload: another program has hooked the interrupt vectors.\n";
constexpr char VideoTaken[] =
    "INT 10h is taken over by a program loaded later: unload that program first.\n";
constexpr char TimerTaken[] =
    "INT 08h is taken over by a program loaded later: unload that program first.\n";

TEST_F(Unloading, RestoresItsVectorsSetsTextModeAndFreesTheCopy) {
    FarAddress bios_video = pc.vector(0x10);
    FarAddress bios_timer = pc.vector(0x08);
    FarAddress dos_multiplex = pc.vector(0x2D);
    uint16_t free_memory = pc.largest_free_block();
    sim::ProgramCopy& resident = install({"-x3"});
    uint16_t resident_psp = resident.psp;
    EXPECT_EQ(horizontal_rate_of_mode_122(), 15780);

    sim::RunResult result = run({"-x-1", "-u"});
    EXPECT_FALSE(result.resident);
    // The card's BIOS handler is at C000:0A2C, the system BIOS's timer at F000:FEA5.
    EXPECT_EQ(pc.console(), "Restored old Int 0x10 at (C000:0A2C)\nRestored old Int  0x8 at "
                            "(F000:FEA5)\nRestored old Int 0x2D at (F000:FF53)\n");
    EXPECT_TRUE(same(pc.vector(0x10), bios_video));
    EXPECT_TRUE(same(pc.vector(0x08), bios_timer));
    EXPECT_TRUE(same(pc.vector(0x2D), dos_multiplex));
    EXPECT_TRUE(pc.interrupts_enabled());
    EXPECT_EQ(pc.monitor().active_width, 720);  // mode 03h by the card's BIOS alone
    EXPECT_GT(pc.monitor().hfreq_hz, 31000);
    EXPECT_TRUE(blocks_owned_by(resident_psp).empty());
    EXPECT_EQ(pc.largest_free_block(), free_memory);
    EXPECT_TRUE(pc.copies().empty());
}

TEST_F(Unloading, AZeroPreviousHandlerIsLeftAloneButStillReported) {
    sim::ProgramCopy& resident = install();
    FarAddress bios_video = video_chain_of(resident);
    chain_timer(resident, FarAddress{0, 0});
    run({"-u"});
    EXPECT_EQ(pc.console(), restored(bios_video, FarAddress{0, 0}));
    EXPECT_TRUE(same(pc.vector(0x08), timer_entry_of(resident)));
    EXPECT_TRUE(same(pc.vector(0x10), bios_video));
}

TEST_F(Unloading, RefusedWhileAnotherProgramHoldsTheTimer) {
    sim::ProgramCopy& resident = install();
    FarAddress foreign{0x0010, 0x9000};
    hook(0x08, foreign);
    sim::RunResult result = run({"-e", "-u"});
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(pc.console(), std::string(Refusal) + TimerTaken);
    EXPECT_TRUE(same(pc.vector(0x08), foreign));
    EXPECT_TRUE(same(pc.vector(0x10), video_entry_of(resident)));
    EXPECT_FALSE(blocks_owned_by(resident.psp).empty());
    EXPECT_EQ(resident.state->Block.Options.Enabled, 1);  // nothing written back either
    expect_working();
}

TEST_F(Unloading, RefusedWhenTheVideoVectorLeadsIntoAnotherSegment) {
    sim::ProgramCopy& resident = install();
    // Another program whose handler sits at the entry's offset in its own segment, with
    // a copy of the resident block in its data, is on top of INT 10h.
    sim::ProgramCopy& other = pc.load_program();
    pc.set_running_copy(nullptr);
    other.state->Block = resident.state->Block;
    chain_video(other, video_entry_of(resident));
    pc.set_vector(0x10, video_entry_of(other));
    sim::RunResult result = run({"-u"});
    EXPECT_EQ(pc.console(), std::string(Refusal) + VideoTaken);
    EXPECT_FALSE(result.resident);
    EXPECT_TRUE(same(pc.vector(0x10), video_entry_of(other)));
    EXPECT_TRUE(same(pc.vector(0x08), timer_entry_of(resident)));
    EXPECT_FALSE(blocks_owned_by(resident.psp).empty());
}

// A copy that does not answer on INT 2Dh (a program took the vector without chaining
// on) and lies under another INT 10h handler cannot be reached: -u names it and leaves
// it as it is, and no second copy is installed in front of it.
TEST_F(Unloading, AnUnreachableCopyIsReportedAndStays) {
    sim::ProgramCopy& first = install();
    FarAddress deaf{0x0020, 0x9000};
    pc.install_handler(deaf, [](RegisterFrame&, uint16_t&) {});
    pc.set_vector(0x2D, deaf);
    FarAddress foreign{0x0010, 0x9000};
    hook(0x10, foreign);
    sim::RunResult result = run({"-u"});
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(pc.console().find("Quorvel is already resident at "), 0u) << pc.console();
    EXPECT_EQ(pc.copies().size(), 1u);
    EXPECT_FALSE(blocks_owned_by(first.psp).empty());
    EXPECT_TRUE(same(pc.vector(0x08), timer_entry_of(first)));
    expect_working();  // through the foreign handler into the first copy
}

TEST_F(Unloading, ADamagedChainEndsTheWalkWithoutFreeingPastTheDamage) {
    for (uint16_t damaged_size : {uint16_t(0), uint16_t(0xFFFF)}) {
        sim::ProgramCopy& program = pc.load_program();
        pc.set_running_copy(nullptr);
        uint16_t psp = program.psp;
        // The program's environment block lies before its PSP block; damage it.
        uint16_t environment = pc.read16((uint32_t(psp) << 4) + sim::PspEnvironment);
        uint32_t control = uint32_t(environment - 1) << 4;
        uint8_t signature = pc.read8(control);
        uint16_t size = pc.read16(control + 3);
        if (damaged_size == 0)
            pc.write8(control, 'Q');
        else
            pc.write16(control + 3, damaged_size);
        free_resident_memory(psp);
        EXPECT_EQ(memory_arena_walk(uint16_t(psp - 1)).Owner, psp) << damaged_size;
        pc.write8(control, signature);
        pc.write16(control + 3, size);
    }
}

}  // namespace
