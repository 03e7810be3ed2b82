// Numbers typed on the command line.
#pragma once
#include <cstdint>

// Optional leading white space, an optional sign, then decimal digits up to the first
// character that is not one; no digits give 0. Accumulated in 32 bits with
// wrap-around, negated after the digits for a "-".
uint32_t read_number(const char* text);
