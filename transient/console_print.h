// Formatted console output with the few conversions the program's messages use:
// %d and %i (signed 16-bit), %x (16-bit, lower-case hex), %lu (unsigned 32-bit), %s,
// %c and %p (a far address as SSSS:OOOO). Anything else is copied as it stands. The
// formatted text goes out through the platform's console_write.
#pragma once
#include <cstdint>

void console_print(const char* format, ...);
// Every line console_print starts from now on begins with prefix (as a line of a
// settings file names itself in front of each message it causes); null: none.
void console_line_prefix(const char* prefix);
// The same into text, cut at size - 1 characters and ended with a 0; returns the
// characters put there.
uint16_t text_print(char* text, uint16_t size, const char* format, ...);
