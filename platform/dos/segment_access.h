// Far memory in real mode: a segment register is loaded and the access carries its
// override. FS serves reads and GS writes, so a copy between two segments needs no
// reload inside its loop; nothing else in the program uses FS or GS, and the
// interrupt entries give the interrupted program its own back.
#pragma once
#include <cstdint>

// The program's one segment: code, data and stacks (a .COM, so also its PSP).
inline uint16_t program_segment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

inline void set_fs(uint16_t segment) { asm volatile("movw %0, %%fs" : : "rm"(segment)); }
inline void set_gs(uint16_t segment) { asm volatile("movw %0, %%gs" : : "rm"(segment)); }

inline uint8_t fs_read8(uint16_t offset) {
    uint8_t value;
    asm volatile("movb %%fs:(%1), %0" : "=q"(value) : "r"(uint32_t(offset)) : "memory");
    return value;
}

inline uint16_t fs_read16(uint16_t offset) {
    uint16_t value;
    asm volatile("movw %%fs:(%1), %0" : "=r"(value) : "r"(uint32_t(offset)) : "memory");
    return value;
}

inline void gs_write8(uint16_t offset, uint8_t value) {
    asm volatile("movb %0, %%gs:(%1)" : : "q"(value), "r"(uint32_t(offset)) : "memory");
}

inline void gs_write16(uint16_t offset, uint16_t value) {
    asm volatile("movw %0, %%gs:(%1)" : : "r"(value), "r"(uint32_t(offset)) : "memory");
}
