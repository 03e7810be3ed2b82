// Readings as "key=value" lines, one per reading, so that a harness can pick them
// out by key: hexadecimal values in upper case with a fixed number of digits.
#pragma once
#include <cstdint>

void out_text(const char* text);
void out_hex(uint32_t value, uint8_t digits);
void out_end_line();
// key=HEX, with the given number of digits
void out_field_hex(const char* key, uint32_t value, uint8_t digits);
// key=DECIMAL
void out_field_dec(const char* key, uint32_t value);
// key=SSSS:OOOO
void out_field_far(const char* key, uint16_t segment, uint16_t offset);
