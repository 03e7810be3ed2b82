#include "console.h"

namespace {
constexpr uint16_t EmulatorConsolePort = 0xE9;
constexpr uint16_t EmulatorLogPort = 0x402;

void out8(uint16_t port, uint8_t value) {
    asm volatile("outb %b0, %w1" : : "a"(value), "Nd"(port));
}
}  // namespace

void console_char(char c) {
    out8(EmulatorConsolePort, uint8_t(c));
    out8(EmulatorLogPort, uint8_t(c));
}

void console_text(const char* text) {
    while (*text) console_char(*text++);
}

void console_hex(uint32_t value, uint8_t digits) {
    while (digits-- > 0) console_char("0123456789ABCDEF"[(value >> (4 * digits)) & 0xF]);
}
