// The multiplex interrupt INT 2Dh, by which resident programs find each other (the
// alternate multiplex interrupt convention, AMIS 3.6), and the interrupt sharing
// header that every hooked entry starts with. The #defines are read by the real-mode
// entries' assembly too.
#pragma once

#define MULTIPLEX_VECTOR 0x2D
// AL on entry (AH holds the multiplex number the call is for).
#define MULTIPLEX_INSTALLATION_CHECK 0x00
#define MULTIPLEX_CHAINED_INTERRUPTS 0x04
// AL on return: the installation check's "number in use" (AL stays 00h when nobody
// answers), the chained-interrupts answer "DX:BX is the hook list", and the answer to
// every function a program does not implement.
#define MULTIPLEX_IN_USE 0xFF
#define MULTIPLEX_HOOK_LIST 0x04
#define MULTIPLEX_NOT_IMPLEMENTED 0x00

// The interrupt sharing header's short jumps (the first one over the header) and its
// signature.
#define SHARING_JUMP_OPCODE 0xEB
#define SHARING_SIGNATURE 0x424B

#ifndef __ASSEMBLER__
#include "hw/far_address.h"
#include <cstdint>

constexpr uint8_t MultiplexVector = MULTIPLEX_VECTOR;
constexpr uint16_t MultiplexNumbers = 256;

// The first bytes of a hooked entry. A handler chains through NextHandler, so that a
// program unhooking itself below this one can put its own successor there.
struct __attribute__((packed)) SharingHeader {
    uint8_t Jump[2];          // short jump past the header to the handler
    FarAddress NextHandler;   // the handler the vector held before
    uint16_t Signature;       // SHARING_SIGNATURE
    uint8_t EoiFlag;          // 0: a software interrupt, or a hardware one chained on
    uint8_t ResetJump[2];     // short jump to a far return
    uint8_t Reserved[7];      // 0
};

// One entry of the hook list that function 04h hands out; the list ends with the entry
// for INT 2Dh itself.
struct __attribute__((packed)) MultiplexHook {
    uint8_t Vector;
    uint16_t Entry;  // offset of the entry's sharing header, in the list's segment
};
static_assert(sizeof(MultiplexHook) == 3, "MultiplexHook layout");

// What the installation check's DX:DI points at: blank-padded maker and product names,
// which identify the program, then its description as a NUL-ended string.
constexpr uint16_t MultiplexNameSize = 8;
struct __attribute__((packed)) MultiplexSignature {
    char Maker[MultiplexNameSize];
    char Product[MultiplexNameSize];
};
#endif
