// DOS as it stands when the first program is started: its own memory block, the
// command shell's PSP and environment blocks, one free block up to 640 KB, the DBCS
// lead-byte table, and the shell's stack as the CPU's stack.
#include "platform/sim/dos_layout.h"
#include "platform/sim/dos_memory.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"

namespace sim {
namespace {

// One lead-byte range, as a DBCS DOS reports it, ended by a zero pair; an SBCS DOS
// reports a table that holds only the end.
constexpr uint8_t DbcsRanges[] = {0x81, 0xFE, 0x00, 0x00};
constexpr uint8_t NoDbcsRanges[] = {0x00, 0x00};
constexpr uint8_t Int20[] = {0xCD, 0x20};

void write_table(Pc& pc, uint32_t at, const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) pc.write8(uint32_t(at + i), bytes[i]);
}

}  // namespace

void write_psp(Pc& pc, uint16_t psp, uint16_t environment, uint16_t memory_top) {
    uint32_t base = uint32_t(psp) << 4;
    write_table(pc, base, Int20, sizeof Int20);
    pc.write16(base + PspMemoryTop, memory_top);
    pc.write16(base + PspEnvironment, environment);
    pc.write8(base + PspCommandTail, 0);
    pc.write8(base + PspCommandTail + 1, '\r');
}

void install_dos(Pc& pc) {
    uint32_t table = (uint32_t(DosDataSegment) << 4) + DbcsTableOffset;
    if (pc.config().dbcs)
        write_table(pc, table, DbcsRanges, sizeof DbcsRanges);
    else
        write_table(pc, table, NoDbcsRanges, sizeof NoDbcsRanges);

    uint16_t shell_block = uint16_t(FirstControlBlock + DosBlockParagraphs + 1);
    static_assert(FirstControlBlock + DosBlockParagraphs + 2 == ShellPsp,
                  "the shell's PSP follows its control block");
    uint16_t shell_environment = uint16_t(shell_block + ShellBlockParagraphs + 1);
    uint16_t free_block = uint16_t(shell_environment + ShellEnvironmentParagraphs + 1);
    write_control_block(pc, FirstControlBlock, {MoreBlocks, DosOwner, DosBlockParagraphs});
    write_control_block(pc, shell_block, {MoreBlocks, ShellPsp, ShellBlockParagraphs});
    write_control_block(pc, shell_environment, {MoreBlocks, ShellPsp, ShellEnvironmentParagraphs});
    write_control_block(pc, free_block,
                        {LastBlock, FreeOwner, uint16_t(MemoryTopParagraph - free_block - 1)});
    write_psp(pc, ShellPsp, uint16_t(shell_environment + 1), MemoryTopParagraph);

    pc.impl().shell.psp = ShellPsp;
    pc.set_stack(FarAddress{ShellStackOffset, ShellPsp});
}

}  // namespace sim
