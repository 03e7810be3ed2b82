// A simulated PC with one loaded copy of the program running, its block holding the
// defaults of a first installation and the card's controller information read, as the
// installer has them before it applies a command line.
#pragma once
#include "hw/platform.h"
#include "installer/command_line.h"
#include "installer/option_table.h"
#include "platform/sim/pc.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/resident_block.h"
#include "tests/expected/expected_text.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class InstallerFixture : public ::testing::Test {
protected:
    sim::Pc pc;
    sim::ProgramCopy* copy = nullptr;

    void SetUp() override {
        copy = &pc.load_program();
        pc.set_running_copy(copy);
        reset();
    }

    // Back to a freshly started copy, for tables of cases.
    void reset() {
        std::memset(&state(), 0, sizeof(ProgramState));
        vbe_controller_info(vbe_info_buffer());
        mode_table_init();
        resident_block_defaults(state().Block, copy->psp);
        option_defaults(state().Block.Options);
        pc.console().clear();
    }

    ProgramState& state() { return program_state(); }
    ResidentOptions& options() { return state().Block.Options; }

    uint16_t parse(const std::vector<std::string>& words) {
        std::vector<const char*> list;
        for (const std::string& w : words) list.push_back(w.c_str());
        return parse_command_line(uint16_t(list.size()), list.data());
    }

    std::string take_console() {
        std::string text = pc.console();
        pc.console().clear();
        return text;
    }
};
