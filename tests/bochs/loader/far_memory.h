// Memory outside the loader's own segment (control blocks, PSPs, program images, the
// interrupt vector table), reached through FS: GCC's 16-bit code addresses only its
// own segment through DS, ES and SS.
#pragma once
#include <cstdint>

namespace far {

inline uint8_t read8(uint16_t segment, uint16_t offset) {
    uint8_t value;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%k2), %0"
                 : "=q"(value)
                 : "r"(segment), "r"(uint32_t(offset))
                 : "memory");
    return value;
}

inline uint16_t read16(uint16_t segment, uint16_t offset) {
    uint16_t value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%k2), %0"
                 : "=r"(value)
                 : "r"(segment), "r"(uint32_t(offset))
                 : "memory");
    return value;
}

inline void write8(uint16_t segment, uint16_t offset, uint8_t value) {
    asm volatile("movw %w0, %%fs\n\tmovb %b2, %%fs:(%k1)"
                 :
                 : "r"(segment), "r"(uint32_t(offset)), "q"(value)
                 : "memory");
}

inline void write16(uint16_t segment, uint16_t offset, uint16_t value) {
    asm volatile("movw %w0, %%fs\n\tmovw %w2, %%fs:(%k1)"
                 :
                 : "r"(segment), "r"(uint32_t(offset)), "r"(value)
                 : "memory");
}

inline void copy_out(uint16_t segment, uint16_t offset, const void* source, uint16_t count) {
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    for (uint16_t i = 0; i < count; ++i) write8(segment, uint16_t(offset + i), bytes[i]);
}

inline void fill(uint16_t segment, uint16_t offset, uint8_t value, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) write8(segment, uint16_t(offset + i), value);
}

// Points interrupt vector number at segment:offset, with interrupts held off so
// that no interrupt can take a half-written vector.
inline void set_vector(uint8_t number, uint16_t segment, uint16_t offset) {
    asm volatile("cli");
    write16(0, uint16_t(number * 4), offset);
    write16(0, uint16_t(number * 4 + 2), segment);
    asm volatile("sti");
}

}  // namespace far
