// Output of the tests' client programs, through DOS (INT 21h AH=40h to standard
// output), one "key=value" line per reading so that the tests can pick them out.
#pragma once
#include <cstdint>

void out_text(const char* text);
void out_hex(uint32_t value, uint8_t digits);
void out_dec(uint32_t value);
void out_end_line();
// key=HEX, with the given number of digits
void out_field_hex(const char* key, uint32_t value, uint8_t digits);
// key=DECIMAL
void out_field_dec(const char* key, uint32_t value);
