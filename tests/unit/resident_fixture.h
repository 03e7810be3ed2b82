// A simulated PC on which the program was run once with no options, as from
// AUTOEXEC.BAT: one copy resident in front of the card's BIOS with the defaults, the
// card's 16 MB of video memory, and the INT 10h and INT 08h vectors at its entries.
// The copy is made the running one, so that tests can also call its functions.
#pragma once
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/voodoo.h"
#include "platform/sim/pc.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/resident_block.h"
#include "tests/unit/installer_run_fixture.h"
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The video memory of the simulated card, as the installer reads it from the BIOS.
constexpr uint32_t SixteenMegabytes = 16u * 1024 * 1024;

class ResidentFixture : public InstallerRun {
protected:
    explicit ResidentFixture(const sim::PcConfig& config = {}) : InstallerRun(config) {}

    sim::ProgramCopy* copy = nullptr;

    void SetUp() override {
        copy = &install();
        pc.set_running_copy(copy);
        pc.console().clear();
    }

    ProgramState& state() { return *copy->state; }
    ResidentBlock& block() { return state().Block; }
    ResidentOptions& options() { return block().Options; }
    const DisplayState& display() { return block().Display; }

    RegisterFrame int10_with_buffer(uint16_t ax, uint16_t cx = 0) {
        return pc.int10_with_buffer(ProgramBuffer, ax, 0, cx);
    }

    // The card's BIOS called directly, past every copy, with ES:DI at the program buffer.
    RegisterFrame bios_with_buffer(uint16_t ax, uint16_t cx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.CX = cx;
        regs.ES = ProgramBuffer.Segment;
        regs.DI = ProgramBuffer.Offset;
        uint16_t flags = 0;
        pc.call_handler(pc.bios_video_handler(), regs, flags);
        return regs;
    }

    std::vector<uint8_t> program_buffer(uint16_t size) {
        const uint8_t* at = pc.memory() + far_linear(ProgramBuffer);
        return std::vector<uint8_t>(at, at + size);
    }

    uint16_t buffer16(uint16_t offset) { return pc.read16(far_linear(ProgramBuffer) + offset); }
    uint8_t buffer8(uint16_t offset) { return pc.read8(far_linear(ProgramBuffer) + offset); }

    // A frame of the nine 16-bit registers given in Reg's order (BP first, AX last).
    static RegisterFrame frame_of_words(const uint16_t (&words)[FrameWords]) {
        RegisterFrame frame{};
        for (uint8_t r = 0; r < FrameWords; ++r) frame_set(frame, Reg(r), words[r]);
        return frame;
    }

    // Whether two frames hold the same nine 16-bit registers.
    static bool same_words(const RegisterFrame& a, const RegisterFrame& b) {
        for (uint8_t r = 0; r < FrameWords; ++r)
            if (frame_get(a, Reg(r)) != frame_get(b, Reg(r))) return false;
        return true;
    }

    // The previous INT 10h handler replaced by one that records what it receives and
    // answers with fixed registers and a flipped carry flag.
    std::vector<RegisterFrame> chained;
    RegisterFrame chain_answer =
        frame_of_words({0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x7777, 0x8888, 0x9999});
    static constexpr FarAddress RecorderAddress{0x0100, 0xE000};

    void chain_to_recorder() {
        pc.install_handler(RecorderAddress, [this](RegisterFrame& regs, uint16_t& flags) {
            chained.push_back(regs);
            regs = chain_answer;
            flags ^= CarryFlag;
        });
        chain_video(*copy, RecorderAddress);
    }

    // A spy in front of the card's BIOS: records what each call brings and takes back,
    // and runs after_bios (when set) before the call returns.
    struct BiosCall {
        RegisterFrame in;
        RegisterFrame out;
    };
    std::vector<BiosCall> bios_calls;
    std::function<void(RegisterFrame&, uint16_t&)> after_bios;
    static constexpr FarAddress SpyAddress{0x0200, 0xE000};

    void chain_through_spy() {
        pc.install_handler(SpyAddress, [this](RegisterFrame& regs, uint16_t& flags) {
            size_t index = bios_calls.size();
            bios_calls.push_back(BiosCall{regs, {}});
            pc.call_handler(pc.bios_video_handler(), regs, flags);
            if (after_bios) after_bios(regs, flags);
            bios_calls[index].out = regs;
        });
        chain_video(*copy, SpyAddress);
    }
};
