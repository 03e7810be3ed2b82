// The DOS memory and the vectors the program hooks (INT 23h only while it runs): what an
// unload must give back.
#include "hw/platform.h"
#include "platform/dos/segment_access.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

extern "C" char __image_paragraphs[];  // from the linker script

namespace {
constexpr uint8_t DosAllocate = 0x48;
constexpr uint8_t DosResize = 0x4A;
}  // namespace

// DOS gave this program the largest free block; after shrinking it to the image the
// rest is free again, and an allocation of FFFFh paragraphs fails with the size of
// the largest free block.
void command_memory(const char* const*) {
    BiosRegs resize = bios_regs();
    resize.EAX = uint32_t(DosResize) << 8;
    resize.ES = program_segment();
    resize.EBX = uint16_t(uintptr_t(__image_paragraphs));
    bios_interrupt(DosInterrupt, &resize);
    BiosRegs largest = bios_regs();
    largest.EAX = uint32_t(DosAllocate) << 8;
    largest.EBX = 0xFFFF;
    bios_interrupt(DosInterrupt, &largest);
    console_print("largest free block %x paragraphs\n", uint16_t(largest.EBX));
    console_print("int 10h %p\n", get_vector(0x10));
    console_print("int 08h %p\n", get_vector(0x08));
    console_print("int 2Dh %p\n", get_vector(0x2D));
    console_print("int 23h %p\n", get_vector(0x23));
}

// The memory the copy on top of INT 10h keeps: its program block (from its PSP) and
// its environment block, as the memory control blocks just below them record them.
void command_resident(const char* const*) {
    uint16_t psp = resident_segment();
    MemoryControlBlock program = memory_arena_walk(uint16_t(psp - 1));
    uint16_t environment = far_read16(FarAddress{PspEnvironment, psp});
    MemoryControlBlock env = memory_arena_walk(uint16_t(environment - 1));
    console_print("resident program block: %lu bytes (%x paragraphs), owner %x\n",
                  uint32_t(program.Size) * 16, program.Size, program.Owner);
    console_print("resident environment block: %lu bytes, owner %x\n", uint32_t(env.Size) * 16,
                  env.Owner);
}
