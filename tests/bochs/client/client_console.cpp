#include "client_console.h"
#include "interrupt_call.h"

namespace {
constexpr uint16_t StandardOutput = 1;

void write(const char* bytes, uint16_t count) {
    CpuRegisters r;
    r.EAX = 0x4000;
    r.EBX = StandardOutput;
    r.ECX = count;
    r.EDX = offset_of(bytes);
    interrupt_21(&r);
}
}  // namespace

void out_text(const char* text) {
    uint16_t n = 0;
    while (text[n]) ++n;
    write(text, n);
}

void out_hex(uint32_t value, uint8_t digits) {
    char text[8];
    for (uint8_t i = 0; i < digits; ++i) text[i] = "0123456789ABCDEF"[(value >> (4 * (digits - 1 - i))) & 0xF];
    write(text, digits);
}

void out_dec(uint32_t value) {
    char text[10];
    uint8_t n = sizeof text;
    do {
        text[--n] = char('0' + value % 10);
        value /= 10;
    } while (value);
    write(text + n, uint16_t(sizeof text - n));
}

void out_end_line() { out_text("\r\n"); }

void out_field_hex(const char* key, uint32_t value, uint8_t digits) {
    out_text(key);
    out_text("=");
    out_hex(value, digits);
    out_end_line();
}

void out_field_dec(const char* key, uint32_t value) {
    out_text(key);
    out_text("=");
    out_dec(value);
    out_end_line();
}
