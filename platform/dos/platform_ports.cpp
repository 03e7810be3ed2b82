// I/O ports and the interrupt flag, straight onto the instructions.
#include "hw/platform.h"

uint8_t port_read8(uint16_t port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port));
    return value;
}

void port_write8(uint16_t port, uint8_t value) {
    asm volatile("outb %0, %1" : : "a"(value), "d"(port));
}

uint32_t port_read32(uint16_t port) {
    uint32_t value;
    asm volatile("inl %1, %0" : "=a"(value) : "d"(port));
    return value;
}

void port_write32(uint16_t port, uint32_t value) {
    asm volatile("outl %0, %1" : : "a"(value), "d"(port));
}

void interrupts_off() { asm volatile("cli" : : : "memory"); }
void interrupts_on() { asm volatile("sti" : : : "memory"); }
