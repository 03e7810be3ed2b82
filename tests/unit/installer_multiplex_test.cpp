// The resident copy on the multiplex interrupt INT 2Dh: the number it takes beside
// other resident programs, what it answers, and how later runs of QUORVEL and QVTUNE
// find it there wherever other programs have hooked INT 10h since.
#include "hw/multiplex_interrupt.h"
#include "platform/sim/bios_addresses.h"
#include "qvtune/qvtune.h"
#include "resident/multiplex_answer.h"
#include "tests/unit/installer_run_fixture.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr char Refusal[] = "Unable to unload: another program has hooked the interrupt vectors.\n";
constexpr char VideoTaken[] =
    "INT 10h is taken over by a program loaded later: unload that program first.\n";
constexpr char OtherSignature[] = "OtherMkrOTHERPRG";

class Multiplex : public InstallerRun {
protected:
    // Another resident program on INT 2Dh: it answers on `number` (on every number
    // when that is -1) with its own signature and passes every other number down the
    // chain it found.
    void load_other_program(int number, FarAddress at) {
        FarAddress signature{0x0100, 0x9100};
        for (uint16_t i = 0; i < sizeof OtherSignature; ++i)
            pc.write8(far_linear(signature) + i, uint8_t(OtherSignature[i]));
        FarAddress below = pc.vector(MultiplexVector);
        pc.install_handler(at, [this, number, below, signature](RegisterFrame& regs,
                                                                 uint16_t& flags) {
            if (number >= 0 && regs.AH != number) return pc.call_handler(below, regs, flags);
            if (regs.AL != MULTIPLEX_INSTALLATION_CHECK) return void(regs.AL = 0);
            regs.AL = MULTIPLEX_IN_USE;
            regs.DX = signature.Segment;
            regs.DI = signature.Offset;
        });
        pc.set_vector(MultiplexVector, at);
    }

    // A program loaded later that hooks INT 10h and chains on.
    void hook_video(FarAddress at) {
        FarAddress below = pc.vector(VideoVector);
        pc.install_handler(at, [this, below](RegisterFrame& regs, uint16_t& flags) {
            pc.call_handler(below, regs, flags);
        });
        pc.set_vector(VideoVector, at);
    }

    RegisterFrame ask(uint8_t number, uint8_t function) {
        RegisterFrame regs{};
        regs.AH = number;
        regs.AL = function;
        uint16_t flags = pc.cpu_flags();
        pc.int_call(MultiplexVector, regs, flags);
        return regs;
    }

    std::string text_at(FarAddress at, size_t length) {
        return std::string(reinterpret_cast<const char*>(pc.memory() + far_linear(at)), length);
    }

    sim::RunResult qvtune(const std::vector<std::string>& words) {
        pc.console().clear();
        return pc.run_program(words, qvtune_main);
    }
};

TEST_F(Multiplex, TakesTheFirstFreeNumberAndAnswersOnItAlone) {
    load_other_program(0, FarAddress{0x0010, 0x9000});
    sim::ProgramCopy& copy = install();
    EXPECT_EQ(copy.state->MultiplexNumber, 1);

    RegisterFrame check = ask(1, MULTIPLEX_INSTALLATION_CHECK);
    EXPECT_EQ(check.AL, MULTIPLEX_IN_USE);
    EXPECT_EQ(check.CX, 0x0100);
    EXPECT_EQ(check.DX, copy.psp);
    FarAddress signature{check.DI, check.DX};
    EXPECT_EQ(text_at(signature, 16), "Quorvel QUORVEL ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pc.memory() + far_linear(signature) + 16)),
              "15 kHz modes for Voodoo3/Banshee");

    // The other program keeps its number, through the copy's chaining; the next is free.
    RegisterFrame other = ask(0, MULTIPLEX_INSTALLATION_CHECK);
    EXPECT_EQ(other.AL, MULTIPLEX_IN_USE);
    EXPECT_EQ(text_at(FarAddress{other.DI, other.DX}, 16), OtherSignature);
    EXPECT_EQ(ask(2, MULTIPLEX_INSTALLATION_CHECK).AL, 0);

    // The hook list: INT 08h, 10h and 2Dh at the copy's entries, each a sharing header.
    RegisterFrame list = ask(1, MULTIPLEX_CHAINED_INTERRUPTS);
    EXPECT_EQ(list.AL, MULTIPLEX_HOOK_LIST);
    EXPECT_EQ(list.DX, copy.psp);
    const FarAddress entries[] = {timer_entry_of(copy), video_entry_of(copy),
                                  multiplex_entry_of(copy)};
    const uint8_t vectors[] = {0x08, 0x10, 0x2D};
    for (int i = 0; i < 3; ++i) {
        uint32_t hook = far_linear(FarAddress{uint16_t(list.BX + 3 * i), list.DX});
        EXPECT_EQ(pc.read8(hook), vectors[i]);
        EXPECT_EQ(pc.read16(hook + 1), entries[i].Offset);
        uint32_t header = far_linear(entries[i]);
        EXPECT_EQ(pc.read8(header), SHARING_JUMP_OPCODE);
        EXPECT_EQ(pc.read16(header + offsetof(SharingHeader, Signature)), SHARING_SIGNATURE);
    }

    // Uninstall, pop-up, hotkeys, device drivers, the reserved and the program's own
    // functions: none is implemented.
    for (uint8_t function : {0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x0F, 0x10, 0xFF})
        EXPECT_EQ(ask(1, function).AL, MULTIPLEX_NOT_IMPLEMENTED) << int(function);
}

TEST_F(Multiplex, AProgramLoadedLaterKeepsItsNumberAndTheCopyItsOwn) {
    sim::ProgramCopy& copy = install();
    load_other_program(1, FarAddress{0x0010, 0x9000});
    EXPECT_EQ(ask(0, MULTIPLEX_INSTALLATION_CHECK).DX, copy.psp);
    RegisterFrame other = ask(1, MULTIPLEX_INSTALLATION_CHECK);
    EXPECT_EQ(text_at(FarAddress{other.DI, other.DX}, 16), OtherSignature);

    run({"-x3"});
    EXPECT_EQ(copy.state->Block.Options.Picture.center_x, 3);
    EXPECT_EQ(pc.copies().size(), 1u);
}

TEST_F(Multiplex, ACopyUnderAnotherVideoHandlerIsFoundAndUnloadedOnlyOnceItIsOnTop) {
    FarAddress bios_video = pc.vector(VideoVector);
    uint16_t free_memory = pc.largest_free_block();
    sim::ProgramCopy& copy = install();
    hook_video(FarAddress{0x0010, 0x9000});

    sim::RunResult reconfigured = run({"-x3"});
    EXPECT_FALSE(reconfigured.resident);
    EXPECT_EQ(copy.state->Block.Options.Picture.center_x, 3);
    EXPECT_EQ(pc.copies().size(), 1u);
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneDone);
    EXPECT_EQ(horizontal_rate_of_mode_122(), 15780);  // through the other handler

    run({"-u"});
    EXPECT_EQ(pc.console(), std::string(Refusal) + VideoTaken);
    EXPECT_EQ(pc.copies().size(), 1u);
    EXPECT_TRUE(same(pc.vector(MultiplexVector), multiplex_entry_of(copy)));

    // The other program unloaded, the copy comes out and every vector is back.
    pc.set_vector(VideoVector, video_entry_of(copy));
    run({"-u"});
    EXPECT_EQ(pc.console(), "Restored old Int 0x10 at (C000:0A2C)\nRestored old Int  0x8 at "
                            "(F000:FEA5)\nRestored old Int 0x2D at (F000:FF53)\n");
    EXPECT_TRUE(same(pc.vector(VideoVector), bios_video));
    EXPECT_TRUE(same(pc.vector(MultiplexVector), sim::IretEntry));
    EXPECT_TRUE(pc.copies().empty());
    EXPECT_EQ(pc.largest_free_block(), free_memory);
}

// With every number taken the copy stays off INT 2Dh and is found through INT 10h, as
// a copy of an older build is.
TEST_F(Multiplex, WithoutAFreeNumberTheCopyIsFoundThroughTheVideoVector) {
    load_other_program(-1, FarAddress{0x0010, 0x9000});
    FarAddress other = pc.vector(MultiplexVector);
    sim::ProgramCopy& copy = install();
    EXPECT_TRUE(same(pc.vector(MultiplexVector), other));

    run({"-x3"});
    EXPECT_EQ(copy.state->Block.Options.Picture.center_x, 3);
    EXPECT_EQ(pc.copies().size(), 1u);
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneDone);

    run({"-u"});
    EXPECT_EQ(pc.console(),
              "Restored old Int 0x10 at (C000:0A2C)\nRestored old Int  0x8 at (F000:FEA5)\n");
    EXPECT_TRUE(same(pc.vector(MultiplexVector), other));
    EXPECT_TRUE(pc.copies().empty());
}

}  // namespace
