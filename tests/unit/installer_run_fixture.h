// A simulated PC on which the program is run from the command line, as DOS runs it:
// each run is a newly loaded copy at its own segment, and a copy that stays resident
// keeps serving INT 10h and INT 08h while later runs work against it.
#pragma once
#include "hw/platform.h"
#include "platform/sim/dos_memory.h"
#include "platform/sim/entries.h"
#include "platform/sim/pc.h"
#include "resident/program_state.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class InstallerRun : public ::testing::Test {
protected:
    explicit InstallerRun(const sim::PcConfig& config = {}) : pc(config) {}

    sim::Pc pc;

    // A program buffer in conventional memory, far from every copy and the BIOS data.
    static constexpr FarAddress ProgramBuffer{0x0000, 0x8000};

    sim::RunResult run(const std::vector<std::string>& words) {
        pc.console().clear();
        return pc.run_program(words);
    }

    // Installs a first copy with the given words and checks that it stayed.
    sim::ProgramCopy& install(const std::vector<std::string>& words = {}) {
        sim::RunResult result = run(words);
        EXPECT_TRUE(result.resident);
        EXPECT_EQ(result.exit_code, 1);
        return *result.copy;
    }

    FarAddress entry_of(const sim::ProgramCopy& copy, uint16_t offset) {
        return FarAddress{offset, copy.psp};
    }
    FarAddress video_entry_of(const sim::ProgramCopy& copy) {
        return entry_of(copy, sim::VideoEntryOffset);
    }
    FarAddress timer_entry_of(const sim::ProgramCopy& copy) {
        return entry_of(copy, sim::TimerEntryOffset);
    }
    FarAddress multiplex_entry_of(const sim::ProgramCopy& copy) {
        return entry_of(copy, sim::MultiplexEntryOffset);
    }

    // The handlers a copy's entries chain to, from their sharing headers.
    FarAddress video_chain_of(const sim::ProgramCopy& copy) {
        return sim::chain_target(pc, copy, sim::VideoEntryOffset);
    }
    FarAddress timer_chain_of(const sim::ProgramCopy& copy) {
        return sim::chain_target(pc, copy, sim::TimerEntryOffset);
    }
    void chain_video(const sim::ProgramCopy& copy, FarAddress to) {
        sim::set_chain_target(pc, copy, sim::VideoEntryOffset, to);
    }
    void chain_timer(const sim::ProgramCopy& copy, FarAddress to) {
        sim::set_chain_target(pc, copy, sim::TimerEntryOffset, to);
    }

    // INT 10h as a program makes it; AX first, then BX, the full ECX, DX.
    RegisterFrame int10(uint16_t ax, uint16_t bx = 0, uint32_t ecx = 0, uint16_t dx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.BX = bx;
        regs.ECX = ecx;
        regs.DX = dx;
        pc.int10(regs);
        return regs;
    }

    // Sets mode 0x122 (640x200, 8 bits per pixel) and reports the line rate the monitor gets.
    int horizontal_rate_of_mode_122() {
        EXPECT_EQ(int10(0x4F02, 0x4122).AX, 0x004F);
        return int(pc.monitor().hfreq_hz + 0.5);
    }

    // The paragraphs of every memory block a PSP owns, walking DOS's chain.
    std::vector<uint16_t> blocks_owned_by(uint16_t psp) {
        std::vector<uint16_t> owned;
        uint16_t paragraph = sim::FirstControlBlock;
        for (;;) {
            MemoryControlBlock block = memory_arena_walk(paragraph);
            if (block.Owner == psp) owned.push_back(block.Size);
            if (block.Signature != 'M') return owned;
            paragraph = uint16_t(paragraph + block.Size + 1);
        }
    }

    static bool same(FarAddress a, FarAddress b) {
        return a.Offset == b.Offset && a.Segment == b.Segment;
    }
};
