// Decimal numbers and words in the texts of monitor ranges, modelines and refresh
// rates, and the digits of hexadecimal mode numbers.
#pragma once
#include <cstdint>

// Leading blanks, an optional sign, digits with an optional decimal point (no
// exponent), at most 15 significant digits: the double nearest to the decimal, as a
// C library's strtod gives it. Returns the text after the number, or null when no
// number starts here.
const char* read_decimal(const char* text, double& value);
// Leading blanks, an optional sign, then decimal digits, the value within
// -32768 to 32767; null when no such number starts here.
const char* read_integer(const char* text, int16_t& value);
// The text after its blanks.
const char* skip_blanks(const char* text);
// The value of a hexadecimal digit, either case; -1 for any other character (mode
// numbers are written in hexadecimal).
inline int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(c & ~0x20);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// A letter in lower case, any other character as it is: the words of these texts
// may be written in either case.
inline char fold_case(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
