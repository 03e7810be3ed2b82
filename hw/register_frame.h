// The registers of an interrupted video-service caller as the entry saves them: the
// eight general registers in the order PUSHAL stores them (EDI at the lowest address),
// then DS and ES. Each general register is there in full, as its low word and, for
// AX to DX, as its two bytes, so that a handler reads BL or the caller's full ECX
// where the call defines them. The entry gives the caller every register back in full
// from the frame, except ESP: that slot holds the interrupted ESP as the entry found
// it, for the entry's own return.
#pragma once
#include <cstdint>

// clang-format off
struct RegisterFrame {
    union { uint32_t EDI; uint16_t DI; };
    union { uint32_t ESI; uint16_t SI; };
    union { uint32_t EBP; uint16_t BP; };
    uint32_t ESP;
    union { uint32_t EBX; uint16_t BX; struct { uint8_t BL, BH; }; };
    union { uint32_t EDX; uint16_t DX; struct { uint8_t DL, DH; }; };
    union { uint32_t ECX; uint16_t CX; struct { uint8_t CL, CH; }; };
    union { uint32_t EAX; uint16_t AX; struct { uint8_t AL, AH; }; };
    uint16_t DS;
    uint16_t ES;
};
// clang-format on
static_assert(sizeof(RegisterFrame) == 36, "PUSHAL's eight registers, then DS and ES");

// A software interrupt as the programs raise it (the BIOS, DOS and multiplex calls of
// the installer and of QVTUNE): the frame's registers go in, all of them come back into
// it, and so do the flags the interrupt returned. DOS answers a failure with the carry.
struct BiosRegs : RegisterFrame {
    uint16_t Flags;
};
constexpr uint16_t CarryFlag = 0x0001;
inline bool call_failed(const BiosRegs& regs) { return (regs.Flags & CarryFlag) != 0; }

// The nine 16-bit registers that an INT 10h call passes in and out, by name, for the
// code that walks them all (a chained call, a trace, a test).
enum class Reg : uint8_t { BP = 0, DI, SI, DS, ES, DX, CX, BX, AX };
constexpr uint8_t FrameWords = 9;

inline uint16_t& frame_word(RegisterFrame& frame, Reg reg) {
    switch (reg) {
    case Reg::BP: return frame.BP;
    case Reg::DI: return frame.DI;
    case Reg::SI: return frame.SI;
    case Reg::DS: return frame.DS;
    case Reg::ES: return frame.ES;
    case Reg::DX: return frame.DX;
    case Reg::CX: return frame.CX;
    case Reg::BX: return frame.BX;
    default: return frame.AX;
    }
}

inline uint16_t frame_get(const RegisterFrame& frame, Reg reg) {
    return frame_word(const_cast<RegisterFrame&>(frame), reg);
}
inline void frame_set(RegisterFrame& frame, Reg reg, uint16_t value) {
    frame_word(frame, reg) = value;
}
