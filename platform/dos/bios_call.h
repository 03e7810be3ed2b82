// One way into the BIOS and DOS for the installer: a software interrupt with a full
// register record going in and coming back.
#pragma once
#include "hw/asm_linkage.h"
#include "platform/dos/segment_access.h"
#include <cstdint>

// The general registers in the order POPAL loads them (EDI at the lowest address),
// then DS and ES, then the flags the interrupt returned.
struct __attribute__((packed)) BiosRegs {
    uint32_t EDI, ESI, EBP, UnusedESP, EBX, EDX, ECX, EAX;
    uint16_t DS, ES;
    uint16_t Flags;
};
static_assert(sizeof(BiosRegs) == 38, "the layout bios_call.S pushes and pops");

constexpr uint8_t VideoInterrupt = 0x10;  // the video BIOS, through the current chain
constexpr uint8_t DosInterrupt = 0x21;
constexpr uint16_t CarryFlag = 0x0001;  // a DOS call's failure, in the returned flags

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
