// The DOS model: the memory control block chain as DOS builds it, loading a copy,
// keeping it resident and freeing it, runs of the program, the DBCS table, the
// console and the keyboard.
#include "hw/platform.h"
#include "platform/sim/pc.h"
#include "platform/sim/sim_fault.h"
#include "resident/program_state.h"
#include <gtest/gtest.h>

namespace {

struct Block {
    uint16_t at;
    MemoryControlBlock mcb;
};

std::vector<Block> chain() {
    std::vector<Block> blocks;
    for (uint16_t p = 0x0100;;) {
        MemoryControlBlock mcb = memory_arena_walk(p);
        blocks.push_back({p, mcb});
        if (mcb.Signature != 'M') return blocks;
        p = uint16_t(p + mcb.Size + 1);
    }
}

// The first control block of a program's own PSP, found by scanning up from 0.
uint16_t first_program_block() {
    for (uint16_t p = 0;; ++p) {
        MemoryControlBlock mcb = memory_arena_walk(p);
        if (mcb.Signature == 'M' && mcb.Owner == p + 1) return p;
    }
}

[[noreturn]] void keep(uint16_t paragraphs) { dos_keep_resident(1, paragraphs); }

TEST(SimDos, AtPowerOnDosBlockShellBlocksAndOneFreeBlockUpTo640K) {
    sim::Pc pc;
    std::vector<Block> blocks = chain();
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].mcb.Owner, 0x0008);
    EXPECT_EQ(blocks[1].mcb.Owner, blocks[1].at + 1);  // the shell's PSP block
    EXPECT_EQ(blocks[2].mcb.Owner, blocks[1].at + 1);  // and its environment
    EXPECT_EQ(blocks[3].mcb.Signature, 'Z');
    EXPECT_EQ(blocks[3].mcb.Owner, 0);
    EXPECT_EQ(blocks[3].at + blocks[3].mcb.Size + 1, 0xA000);
    EXPECT_EQ(first_program_block(), blocks[1].at);
    EXPECT_EQ(pc.largest_free_block(), blocks[3].mcb.Size);
}

TEST(SimDos, ALoadedCopyOwnsItsEnvironmentAndProgramBlock) {
    sim::Pc pc;
    sim::ProgramCopy& copy = pc.load_program();
    std::vector<Block> blocks = chain();
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[3].mcb.Owner, copy.psp);  // environment first
    EXPECT_EQ(blocks[4].at + 1, copy.psp);     // then the PSP block
    EXPECT_EQ(blocks[4].mcb.Owner, copy.psp);
    EXPECT_EQ(blocks[4].mcb.Size, 0x1000);
    EXPECT_EQ(pc.read16(uint32_t(copy.psp) << 4), 0x20CD);  // INT 20h
    EXPECT_EQ(pc.read16((uint32_t(copy.psp) << 4) + 0x2C), blocks[3].at + 1);

    EXPECT_EQ(&pc.running_copy(), &copy);
    EXPECT_EQ(&program_state(), copy.state);
    EXPECT_EQ(far_linear(far_address_of(copy.state)), (uint32_t(copy.psp) << 4) + sim::StateOffset);
    const uint8_t* state = reinterpret_cast<const uint8_t*>(copy.state);
    EXPECT_TRUE(std::all_of(state, state + sizeof(ProgramState), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(program_psp(), copy.psp);
    EXPECT_EQ(pc.stack().Segment, copy.psp);
    EXPECT_EQ(pc.stack().Offset, sim::ImageEnd - 2);
    EXPECT_EQ(far_linear(video_entry_address()),
              far_linear(FarAddress{sim::VideoEntryOffset, copy.psp}));
}

TEST(SimDos, KeepResidentShrinksTheProgramBlockAndEndsTheRun) {
    sim::Pc pc;
    uint16_t free_at_start = pc.largest_free_block();
    sim::ProgramCopy& copy = pc.load_program();
    try {
        keep(0x480);
        FAIL() << "keep resident returned";
    } catch (const sim::ProgramEnd& end) {
        EXPECT_EQ(end.exit_code, 1);
    }
    std::vector<Block> blocks = chain();
    EXPECT_EQ(blocks[4].mcb.Size, 0x480);
    EXPECT_EQ(blocks[5].mcb.Owner, 0);
    EXPECT_EQ(blocks[5].mcb.Signature, 'Z');
    EXPECT_EQ(pc.largest_free_block(), free_at_start - 0x480 - 0x08 - 2);

    // Freed as the unloader does, each block owned by the PSP: the memory is whole again.
    dos_free_block(blocks[3].at + 1);
    dos_free_block(copy.psp);
    EXPECT_EQ(pc.largest_free_block(), free_at_start);
    EXPECT_TRUE(pc.copies().empty());
    RegisterFrame regs{};
    uint16_t flags = 0;
    EXPECT_THROW(pc.call_handler(FarAddress{sim::VideoEntryOffset, copy.psp}, regs, flags),
                 sim::Fault);
}

TEST(SimDos, FreeingWhereNoControlBlockIsFails) {
    sim::Pc pc;
    EXPECT_FALSE(pc.dos_free_block(0x5000));
    EXPECT_EQ(chain().size(), 4u);
}

TEST(SimDos, AnInstalledCopyStaysAndAnUnloadingRunGivesAllMemoryBack) {
    sim::Pc pc;
    uint16_t free_at_start = pc.largest_free_block();
    sim::RunResult install = pc.run_program({});
    EXPECT_TRUE(install.resident);
    EXPECT_EQ(install.exit_code, 1);
    EXPECT_EQ(pc.copies().size(), 1u);
    EXPECT_LT(pc.largest_free_block(), free_at_start);
    EXPECT_NE(&pc.running_copy(), install.copy);  // the shell runs again
    EXPECT_EQ(pc.stack().Segment, 0x0201);

    sim::RunResult unload = pc.run_program({"-u"});
    EXPECT_FALSE(unload.resident);
    EXPECT_TRUE(pc.copies().empty());
    EXPECT_EQ(pc.largest_free_block(), free_at_start);
}

// The PSP's command tail holds at most 126 characters, and the program gets its words
// from there: a user timing record that runs past the tail arrives cut short.
TEST(SimDos, TheProgramGetsTheWordsOfACommandTailCutAt126Characters) {
    const std::vector<std::string> record = {
        "-#",  "664", "512", "512", "560", "608", "656", "262",      "224",   "224", "234",
        "236", "261", "1",   "1",   "0",   "0",   "0",   "10454736", "15745", "6009"};
    struct Case {
        int options;  // words "-x1" before the record, four characters each with the blank
        bool taken;
    };
    // 44 + 81 characters fit; of 52 + 81 the tail keeps the record up to "157", the
    // first digits of its 19th number.
    for (const Case& c : {Case{11, true}, Case{13, false}}) {
        SCOPED_TRACE(c.options);
        sim::Pc pc;
        std::vector<std::string> words(size_t(c.options), "-x1");
        words.insert(words.end(), record.begin(), record.end());
        sim::RunResult result = pc.run_program(words);
        // A copy that stays resident keeps its multiplex answer in the tail instead.
        uint32_t tail = (uint32_t(result.copy->psp) << 4) + 0x80;
        if (!c.taken) {
            EXPECT_EQ(pc.read8(tail), 126);
        }
        EXPECT_EQ(result.resident, c.taken);
        EXPECT_EQ(pc.console().find("Invalid command line option") == std::string::npos, c.taken);
    }
}

TEST(SimDos, DbcsTablePresentHasOneRangeAbsentIsEmpty) {
    for (bool dbcs : {true, false}) {
        sim::PcConfig config;
        config.dbcs = dbcs;
        sim::Pc pc(config);
        FarAddress table{};
        uint8_t status = 0xFF;
        dos_dbcs_table(table, status);
        EXPECT_EQ(status, 0);
        ASSERT_FALSE(far_is_null(table));
        EXPECT_EQ(far_read16(table), dbcs ? 0xFE81 : 0x0000);
        if (dbcs) {
            EXPECT_EQ(far_read16(FarAddress{uint16_t(table.Offset + 2), table.Segment}), 0);
        }
    }
}

TEST(SimDos, ConsoleCapturesAndWaitingWithoutKeysDoesNotHang) {
    sim::Pc pc;
    console_write("ab\ncd", 5);
    EXPECT_EQ(pc.console(), "ab\ncd");
    pc.push_keys("x");
    wait_key();
    EXPECT_EQ(pc.keys_waiting(), 0u);
    EXPECT_EQ(pc.unanswered_key_waits(), 0u);
    wait_key();
    EXPECT_EQ(pc.unanswered_key_waits(), 1u);
    // A cursor key comes as a 0 and its scan code: one wait takes both.
    pc.push_keys(std::string("\0Hx", 3));
    wait_key();
    EXPECT_EQ(pc.keys_waiting(), 1u);
}

// DOS writes a program's output through the video BIOS's teletype, as its console
// driver does: into the text screen at the cursor, a new line as CR LF, the screen
// scrolled at its last row; a graphics screen is left as it is.
TEST(SimDos, OutputReachesTheTextScreenThroughTheBiosTeletype) {
    sim::Pc pc;
    auto cell = [&](int column, int row) { return char(pc.read8(0xB8000 + 2 * (row * 80 + column))); };
    console_write("ab\ncd\bX", 7);
    EXPECT_EQ(cell(0, 0), 'a');
    EXPECT_EQ(cell(1, 0), 'b');
    EXPECT_EQ(cell(0, 1), 'c');
    EXPECT_EQ(cell(1, 1), 'X');  // the backspace went back over the d
    EXPECT_EQ(pc.read8(0x450), 2);
    EXPECT_EQ(pc.read8(0x451), 1);
    console_write("\n\tz", 3);  // a tab to the next eighth column
    EXPECT_EQ(cell(7, 2), ' ');
    EXPECT_EQ(cell(8, 2), 'z');
    for (int line = 0; line < 23; ++line) console_write("\n", 1);
    EXPECT_EQ(cell(0, 0), 'c');  // two lines scrolled off the top
    EXPECT_EQ(cell(0, 1), ' ');
    EXPECT_EQ(pc.read8(0x451), 24);
    RegisterFrame regs{};
    regs.AX = 0x0013;
    pc.int10(regs);
    console_write("graphics", 8);
    for (uint32_t at = 0; at < 320; ++at) EXPECT_EQ(pc.read8(0xA0000 + at), 0) << at;
    EXPECT_EQ(pc.console(), "ab\ncd\bX\n\tz" + std::string(23, '\n') + "graphics");
}

TEST(SimDos, WithoutARunningCopyThereIsNoProgramData) {
    sim::Pc pc;
    EXPECT_THROW(program_state(), sim::Fault);
    sim::ProgramCopy& copy = pc.load_program();
    uint8_t outside = 0;
    EXPECT_THROW(far_address_of(&outside), sim::Fault);
    pc.set_running_copy(nullptr);
    EXPECT_THROW(program_state(), sim::Fault);
    pc.set_running_copy(&copy);
    EXPECT_NO_THROW(program_state());
}

}  // namespace
