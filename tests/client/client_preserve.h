// One INT 10h raised with chosen registers, flags and x87 state, and everything that
// came back (client_preserve.S).
#pragma once
#include <cstdint>

struct __attribute__((packed)) CallState {
    uint32_t EAX, EBX, ECX, EDX, ESI, EDI, EBP;
    uint32_t ESP;  // before the call: only its high word is used
    uint16_t DS, ES, FS, GS;
    uint16_t Flags;
    uint16_t ControlWord;  // loaded before eight values are pushed onto the x87
    uint8_t Fpu[108];      // the x87 image (fnsavel) just before and just after the call
};
static_assert(sizeof(CallState) == 152, "the layout client_preserve.S uses");

extern "C" {
extern CallState call_before;
extern CallState call_after;
void preserved_int10();
void preserved_ticks();
}

// Offsets in the x87 image.
constexpr uint16_t FpuControlWord = 0;
constexpr uint16_t FpuStatusWord = 4;
constexpr uint16_t FpuTagWord = 8;
constexpr uint16_t FpuRegisters = 28;
constexpr uint16_t FpuRegistersSize = 80;

// Fills call_before with the patterns the checks look for: high halves, FS, GS, ESP's
// high word, the flags and the x87 control word; the low halves are the call's.
void prepare_call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx, uint16_t flags);
// What of the caller's own state came back different, as text ("" when nothing did):
// the high halves, ESP's high word, FS, GS, the flags and the x87 state.
const char* preservation_faults();
