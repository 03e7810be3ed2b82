// The INT 21h functions that the programs run by the loader use.
#pragma once
#include "hw/asm_linkage.h"
#include <cstddef>
#include <cstdint>

// The caller's registers as the entry saves them: PUSHAL, then DS, ES and the flags
// that its IRET restores.
struct DosRegisters {
    uint32_t EDI, ESI, EBP, ESP, EBX, EDX, ECX, EAX;
    uint16_t DS, ES, Flags;
};
static_assert(offsetof(DosRegisters, Flags) == 36, "the entry stores the flags there");

// The keys that character input returns, in order; a carriage return once they
// are used up.
void dos_set_keys(const char* keys, uint16_t count);

ASM_LINKAGE void dos_service(DosRegisters* registers);
