// The software interrupts of the tests' client programs, with every register that
// the BIOS, DOS or a resident program reads or returns.
#pragma once
#include <cstdint>

// This program's segment (the PSP, code and data).
inline uint16_t own_segment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

// ES and DS start at this program's segment, where its buffers are.
struct CpuRegisters {
    uint32_t EAX = 0, EBX = 0, ECX = 0, EDX = 0, ESI = 0, EDI = 0, EBP = 0;
    uint16_t ES = own_segment(), DS = own_segment(), Flags = 0;
};

constexpr uint16_t CarryFlag = 0x0001;

extern "C" void interrupt_10(CpuRegisters* registers);  // video BIOS
extern "C" void interrupt_1A(CpuRegisters* registers);  // PCI BIOS
extern "C" void interrupt_21(CpuRegisters* registers);  // DOS
extern "C" void interrupt_60(CpuRegisters* registers);  // the resident client's own

inline uint16_t offset_of(const void* p) { return uint16_t(reinterpret_cast<uintptr_t>(p)); }
