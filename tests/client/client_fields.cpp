#include "tests/client/client_fields.h"
#include "hw/platform.h"
#include "transient/console_print.h"

void out_text(const char* text) { console_print("%s", text); }

void out_hex(uint32_t value, uint8_t digits) {
    char text[8];
    for (uint8_t i = 0; i < digits; ++i)
        text[i] = "0123456789ABCDEF"[(value >> (4 * (digits - 1 - i))) & 0xF];
    console_write(text, digits);
}

void out_end_line() { console_print("\n"); }

void out_field_hex(const char* key, uint32_t value, uint8_t digits) {
    console_print("%s=", key);
    out_hex(value, digits);
    out_end_line();
}

void out_field_dec(const char* key, uint32_t value) { console_print("%s=%lu\n", key, value); }

void out_field_far(const char* key, uint16_t segment, uint16_t offset) {
    console_print("%s=", key);
    out_hex(segment, 4);
    out_text(":");
    out_hex(offset, 4);
    out_end_line();
}
