// A simulated PC with one loaded copy of the program running and the card detected,
// for tests that drive the registers directly.
#pragma once
#include "hw/voodoo.h"
#include "platform/sim/pc.h"
#include "resident/program_state.h"
#include "tests/unit/register_writes.h"
#include <gtest/gtest.h>
#include <vector>

class CardFixture : public ::testing::Test {
protected:
    explicit CardFixture(const sim::PcConfig& config = {}) : pc(config) {}

    sim::Pc pc;
    sim::ProgramCopy* copy = nullptr;

    void SetUp() override {
        copy = &pc.load_program();
        pc.set_running_copy(copy);
        ASSERT_EQ(voodoo_detect(), 1);
        pc.clear_port_log();
    }

    ProgramState& state() { return *copy->state; }
    std::vector<RegWrite> writes() { return register_writes(pc.port_log(), pc.config().io_base); }
    size_t reads_of(uint16_t port) {
        size_t n = 0;
        for (const sim::PortAccess& a : pc.port_log())
            n += a.kind == sim::PortAccess::Read && a.port == port;
        return n;
    }
};
