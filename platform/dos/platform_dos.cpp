// DOS services: the DBCS table, staying resident, freeing memory, and where this copy
// of the program is.
#include "hw/platform.h"
#include "platform/dos/bios_call.h"
#include "platform/dos/segment_access.h"

namespace {
constexpr uint16_t DosDbcsTable = 0x6300;
constexpr uint8_t DosKeepResident = 0x31;
constexpr uint8_t DosFreeBlock = 0x49;
constexpr uint16_t DosGetUmbLink = 0x5802;
constexpr uint16_t DosSetUmbLink = 0x5803;
}  // namespace

void dos_dbcs_table(FarAddress& table, uint8_t& status) {
    BiosRegs regs = bios_regs();
    regs.EAX = DosDbcsTable;
    regs.DS = 0;
    regs.ESI = 0;
    bios_interrupt(DosInterrupt, &regs);
    table = FarAddress{uint16_t(regs.ESI), regs.DS};
    status = uint8_t(regs.EAX);
}

void dos_keep_resident(uint8_t code, uint16_t paragraphs) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosKeepResident) << 8 | code;
    regs.EDX = paragraphs;
    bios_interrupt(DosInterrupt, &regs);
    __builtin_unreachable();
}

void dos_free_block(uint16_t segment) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosFreeBlock) << 8;
    regs.ES = segment;
    bios_interrupt(DosInterrupt, &regs);
}

// A DOS without upper memory blocks refuses both calls with the carry set: nothing is
// linked then.
uint8_t dos_umb_link() {
    BiosRegs regs = bios_regs();
    regs.EAX = DosGetUmbLink;
    bios_interrupt(DosInterrupt, &regs);
    return call_failed(regs) ? 0 : uint8_t(regs.EAX);
}

void dos_set_umb_link(uint8_t linked) {
    BiosRegs regs = bios_regs();
    regs.EAX = DosSetUmbLink;
    regs.EBX = linked;
    bios_interrupt(DosInterrupt, &regs);
}

// A .COM program's PSP is the segment it runs in.
uint16_t program_psp() { return program_segment(); }

// From the linker script: what the two entries reach, and the stacks, lie below it.
extern "C" char __resident_end[];

FarAddress resident_end() {
    return FarAddress{uint16_t(uintptr_t(__resident_end)), program_segment()};
}
