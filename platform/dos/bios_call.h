// One way into the BIOS and DOS for the installer: a software interrupt with a full
// register record (hw/register_frame.h) going in and coming back.
#pragma once
#include "hw/asm_linkage.h"
#include "hw/register_frame.h"
#include "platform/dos/segment_access.h"
#include <cstdint>

constexpr uint8_t DosInterrupt = 0x21;

// Loads the registers from the record (not the flags), raises interrupt `number`, and
// stores every register and the returned flags back into it. Everything of the
// caller's own is preserved.
ASM_LINKAGE void bios_interrupt(uint8_t number, BiosRegs* regs);

// A record with every register 0 and DS, ES the program's own segment.
inline BiosRegs bios_regs() {
    BiosRegs regs{};
    regs.DS = regs.ES = program_segment();
    return regs;
}
