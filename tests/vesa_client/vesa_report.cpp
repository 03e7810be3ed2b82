#include "vesa_internal.h"

namespace {

constexpr uint8_t LineBytes = 64;
const char Digits[] = "0123456789abcdef";

char* put_hex(char* at, uint32_t value, uint8_t min_digits) {
    char reversed[8];
    uint8_t n = 0;
    do {
        reversed[n++] = Digits[value & 0xF];
        value >>= 4;
    } while (value != 0 || n < min_digits);
    while (n) *at++ = reversed[--n];
    return at;
}

}  // namespace

void report(uint16_t mode, const char* key, uint32_t value) {
    char line[LineBytes];
    char* at = put_hex(line, mode, 3);
    *at++ = '.';
    while (*key && at < line + LineBytes - 16) *at++ = *key++;
    *at++ = '=';
    at = put_hex(at, value, 1);
    *at++ = '\n';
    *at = 0;
    machine::print(line);
}
