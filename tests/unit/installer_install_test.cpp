#include "installer/reports.h"
#include "installer_fixture.h"
#include "installer_run_fixture.h"
#include <cstdio>
#include <string>

namespace {

class FirstInstallation : public InstallerRun {};

TEST_F(FirstInstallation, HooksItsThreeVectorsPrintsTheStatusAndStaysResident) {
    FarAddress bios_video = pc.vector(0x10);
    FarAddress bios_timer = pc.vector(0x08);
    FarAddress dos_multiplex = pc.vector(0x2D);
    sim::ProgramCopy& copy = install();
    EXPECT_EQ(pc.console(), expected_text::status());
    EXPECT_TRUE(same(pc.vector(0x10), video_entry_of(copy)));
    EXPECT_TRUE(same(pc.vector(0x08), timer_entry_of(copy)));
    EXPECT_TRUE(same(pc.vector(0x2D), multiplex_entry_of(copy)));
    const ProgramState& state = *copy.state;
    EXPECT_TRUE(same(video_chain_of(copy), bios_video));
    EXPECT_TRUE(same(timer_chain_of(copy), bios_timer));
    EXPECT_TRUE(same(sim::chain_target(pc, copy, sim::MultiplexEntryOffset), dos_multiplex));
    EXPECT_EQ(state.MultiplexNumber, 0);
    EXPECT_EQ(state.Block.ResidentPsp, copy.psp);
    EXPECT_EQ(state.Block.Signature, 12345);
    EXPECT_EQ(state.Block.Options.VideoMemoryMB, 16);
    EXPECT_EQ(state.Block.Display.VideoMemoryBytes, 16u * 1048576u);
    EXPECT_TRUE(pc.interrupts_enabled());

    // The resident copy answers programs and keeps the timer chain going.
    EXPECT_EQ(horizontal_rate_of_mode_122(), 15780);
    uint32_t ticks = pc.bios_ticks();
    pc.tick();
    EXPECT_EQ(pc.bios_ticks(), ticks + 1);
}

TEST_F(FirstInstallation, KeepsTheResidentPartOnly) {
    sim::ProgramCopy& copy = install();
    // Up to the end of the private stacks; the installer's stack beyond them goes.
    MemoryControlBlock block = memory_arena_walk(uint16_t(copy.psp - 1));
    EXPECT_EQ(block.Owner, copy.psp);
    EXPECT_EQ(block.Size, sim::ResidentEnd / 16);
}

TEST_F(FirstInstallation, OptionsOfTheCommandLineApplyBeforeTheStatus) {
    sim::ProgramCopy& copy = install({"-x-4", "/W10", "-m8", "-u"});
    const ResidentOptions& o = copy.state->Block.Options;
    EXPECT_EQ(o.Picture.center_x, -4);
    EXPECT_EQ(o.ModeXWaitTime, 10);
    EXPECT_EQ(o.VideoMemoryMB, 8);
    EXPECT_NE(pc.console().find("\t center_x = -4\n\t center_y = 0\n"), std::string::npos);
    EXPECT_NE(pc.console().find("\t video memory = 8 MB\n"), std::string::npos);

    // -u without a resident copy installed normally; the next run reconfigures.
    sim::RunResult next = run({"-x2"});
    EXPECT_FALSE(next.resident);
    EXPECT_EQ(o.Picture.center_x, 2);
    EXPECT_EQ(pc.copies().size(), 1u);
}

TEST_F(FirstInstallation, ReportsAskedForRunBeforeInstalling) {
    pc.push_keys(std::string(20, ' '));
    sim::ProgramCopy& copy = install({"-i", "-l"});
    const std::string& text = pc.console();
    EXPECT_EQ(text.find("Last ModeX Mode Information\nActual Width. 0\n"), 0u);
    EXPECT_NE(text.find("\nFree space left for 19 modes\nStatus:-\n"), std::string::npos);
    EXPECT_EQ(pc.keys_waiting(), 0u);  // one wait for -i, nineteen for -l
    EXPECT_TRUE(same(pc.vector(0x10), video_entry_of(copy)));
}

TEST_F(FirstInstallation, DosDbcsTableIsRecordedForTheVgaHook) {
    sim::ProgramCopy& copy = install();
    FarAddress table;
    uint8_t status;
    pc.dos_dbcs_table(table, status);
    EXPECT_TRUE(same(copy.state->DbcsLeadTable, table));
    EXPECT_EQ(copy.state->DbcsQueryStatus, status);
}

struct RefusedRun {
    std::vector<std::string> words;
    std::string output;
};

TEST_F(FirstInstallation, AStoppedCommandLineInstallsNothing) {
    FarAddress bios_video = pc.vector(0x10);
    FarAddress bios_timer = pc.vector(0x08);
    uint16_t free_memory = pc.largest_free_block();
    const RefusedRun cases[] = {
        {{"-h"}, expected_text::usage()},
        {{"-e", "-?"}, expected_text::usage()},
        {{"-q"}, "Unknown option Q\n"},
        {{"x"}, "Invalid command line option\n"},
        {{"-#", "864", "640"}, "Invalid command line option\n"},
    };
    for (const RefusedRun& c : cases) {
        sim::RunResult result = run(c.words);
        EXPECT_FALSE(result.resident) << c.words[0];
        EXPECT_EQ(pc.console(), c.output) << c.words[0];
        EXPECT_TRUE(same(pc.vector(0x10), bios_video));
        EXPECT_TRUE(same(pc.vector(0x08), bios_timer));
        EXPECT_EQ(pc.largest_free_block(), free_memory);
    }
}

// Only a copy that does not answer on INT 2Dh (a program took the vector without
// chaining on, or the copy is of an older build) can be hidden so: the memory chain
// still holds its block, and no second copy goes in front of it.
// SSSS:OOOO, as the messages print a far address.
std::string address_text(FarAddress at) {
    char text[10];
    std::snprintf(text, sizeof text, "%04X:%04X", at.Segment, at.Offset);
    return text;
}

TEST_F(FirstInstallation, ACopyHiddenUnderAForeignHandlerIsFoundInTheMemoryChain) {
    sim::ProgramCopy& first = install();
    FarAddress deaf{0x0020, 0x9000};
    pc.install_handler(deaf, [](RegisterFrame&, uint16_t&) {});
    pc.set_vector(0x2D, deaf);
    // A program loaded later hooks INT 10h and chains to the copy.
    FarAddress foreign{0x0010, 0x9000};
    FarAddress below = pc.vector(0x10);
    pc.install_handler(foreign, [this, below](RegisterFrame& regs, uint16_t& flags) {
        pc.call_handler(below, regs, flags);
    });
    pc.set_vector(0x10, foreign);
    uint16_t free_before = pc.largest_free_block();

    sim::RunResult result = run({"-x3"});
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(pc.console(), "Quorvel is already resident at " + address_text(video_entry_of(first)) +
                                ", but neither INT 2Dh nor INT 10h leads to it: not installed "
                                "again.\n");
    EXPECT_EQ(pc.copies().size(), 1u);
    EXPECT_EQ(first.state->Block.Options.Picture.center_x, 0);
    EXPECT_TRUE(same(pc.vector(0x10), foreign));
    EXPECT_TRUE(same(pc.vector(0x08), timer_entry_of(first)));
    EXPECT_EQ(pc.largest_free_block(), free_before);
}

class WithoutVesaBios : public InstallerRun {
protected:
    WithoutVesaBios() : InstallerRun(sim::PcConfig{.vesa_bios = false}) {}
};

TEST_F(WithoutVesaBios, EndsSilentlyWithoutInstalling) {
    FarAddress bios_video = pc.vector(0x10);
    sim::RunResult result = run({"-l"});
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(pc.console(), "");
    EXPECT_TRUE(same(pc.vector(0x10), bios_video));
}

class WithoutVoodoo : public InstallerRun {
protected:
    WithoutVoodoo() : InstallerRun(sim::PcConfig{.card = sim::CardKind::None}) {}
};

TEST_F(WithoutVoodoo, SaysSoAndInstallsNothing) {
    FarAddress bios_video = pc.vector(0x10);
    sim::RunResult result = run({});
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(pc.console(), "No Voodoo3/Banshee found!\n");
    EXPECT_TRUE(same(pc.vector(0x10), bios_video));
}

}  // namespace
