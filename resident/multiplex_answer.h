// What the resident copy answers on the multiplex interrupt INT 2Dh
// (hw/multiplex_interrupt.h): its signature and version for the installation check,
// and the list of the interrupts it hooks for function 04h. The installer writes the
// answer into the copy's PSP, at the command tail that DOS keeps with the resident
// copy and that nothing reads once the command line has been taken apart, so that the
// resident part holds only the code that hands out its address.
#pragma once
#include "hw/multiplex_interrupt.h"
#include <cstddef>
#include <cstdint>

constexpr uint16_t MultiplexAnswerOffset = 0x80;  // the PSP's command tail
constexpr uint16_t MultiplexAnswerRoom = 0x80;    // the tail runs to the PSP's end
// The program's version as the installation check gives it in CX: major, minor.
constexpr uint16_t ProgramVersion = 0x0100;
constexpr uint8_t HookedVectors = 3;            // INT 08h, 10h and 2Dh, in this order
constexpr char ProgramDescription[] = "15 kHz modes for Voodoo3/Banshee";

struct __attribute__((packed)) MultiplexAnswer {
    MultiplexHook Hooks[HookedVectors];
    MultiplexSignature Signature;
    char Description[sizeof ProgramDescription];
};
static_assert(sizeof(MultiplexAnswer) <= MultiplexAnswerRoom, "the answer fits the tail");
// Where the answer's parts lie in the copy's segment: what DX:BX and DX:DI point at.
constexpr uint16_t MultiplexHooksOffset = MultiplexAnswerOffset + offsetof(MultiplexAnswer, Hooks);
constexpr uint16_t MultiplexSignatureOffset =
    MultiplexAnswerOffset + offsetof(MultiplexAnswer, Signature);

// Maker and product, blank-padded: what a later run looks for.
constexpr MultiplexSignature ProgramSignature = {{'Q', 'u', 'o', 'r', 'v', 'e', 'l', ' '},
                                                 {'Q', 'U', 'O', 'R', 'V', 'E', 'L', ' '}};
