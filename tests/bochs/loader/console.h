// The loader's console: every byte goes to the emulator's port 0xE9, which reaches
// its standard output, and to the BIOS information port 0x402, which puts each line
// into the emulator's log among the devices' own messages, in order.
#pragma once
#include <cstdint>

void console_char(char c);
void console_text(const char* text);
// value in upper-case hexadecimal with the given number of digits
void console_hex(uint32_t value, uint8_t digits);
