// The text is gathered in a small buffer and handed to console_write in pieces, so no
// message is too long and nothing needs the heap; or it is gathered in the caller's
// buffer, cut at its end.
#include "transient/console_print.h"
#include "hw/platform.h"
#include <cstdarg>
#include <cstdint>

namespace {

constexpr uint16_t ChunkSize = 64;

struct Output {
    char* text;
    uint16_t size;  // room for characters: a buffer of text_print keeps one for its 0
    uint16_t length;
    bool console;
};

void flush(Output& out) {
    if (out.console && out.length != 0) console_write(out.text, out.length);
    if (out.console) out.length = 0;
}

// What starts each line on the console while it is set, and whether the console's
// next character starts a line.
const char* line_prefix = nullptr;
bool at_line_start = true;

void put_char(Output& out, char c) {
    if (out.length == out.size) flush(out);
    if (out.length < out.size) out.text[out.length++] = c;
}

void put(Output& out, char c) {
    if (out.console && line_prefix && at_line_start) {
        at_line_start = false;
        for (const char* p = line_prefix; *p != '\0'; ++p) put_char(out, *p);
    }
    if (out.console) at_line_start = c == '\n';
    put_char(out, c);
}

void put_text(Output& out, const char* text) {
    while (*text != '\0') put(out, *text++);
}

// Decimal digits of a 32-bit value; 32-bit division is a native instruction on a 386.
void put_unsigned(Output& out, uint32_t value) {
    char digits[10];
    uint16_t count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count != 0) put(out, digits[--count]);
}

void put_signed16(Output& out, int16_t value) {
    if (value < 0) {
        put(out, '-');
        put_unsigned(out, uint32_t(-int32_t(value)));
    } else {
        put_unsigned(out, uint32_t(value));
    }
}

void put_hex16(Output& out, uint16_t value, bool upper, bool fixed_width) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    bool started = fixed_width;
    for (int16_t shift = 12; shift >= 0; shift -= 4) {
        uint16_t nibble = (value >> shift) & 0xF;
        if (nibble != 0 || shift == 0) started = true;
        if (started) put(out, digits[nibble]);
    }
}

void format_into(Output& out, const char* format, va_list args) {
    while (*format != '\0') {
        char c = *format++;
        if (c != '%') {
            put(out, c);
            continue;
        }
        switch (*format) {
        case 'd':
        case 'i': put_signed16(out, int16_t(va_arg(args, int))); break;
        case 'x': put_hex16(out, uint16_t(va_arg(args, unsigned)), false, false); break;
        case 'l':
            if (format[1] != 'u') {
                put(out, '%');
                continue;
            }
            ++format;
            put_unsigned(out, va_arg(args, uint32_t));
            break;
        case 's': put_text(out, va_arg(args, const char*)); break;
        case 'c': put(out, char(va_arg(args, int))); break;
        case 'p': {
            FarAddress address = va_arg(args, FarAddress);
            put_hex16(out, address.Segment, true, true);
            put(out, ':');
            put_hex16(out, address.Offset, true, true);
            break;
        }
        default:
            // Not a conversion: the percent sign is plain text.
            put(out, '%');
            continue;
        }
        ++format;
    }
}

}  // namespace

void console_print(const char* format, ...) {
    char chunk[ChunkSize];
    Output out{chunk, ChunkSize, 0, true};
    va_list args;
    va_start(args, format);
    format_into(out, format, args);
    va_end(args);
    flush(out);
}

void console_line_prefix(const char* prefix) {
    line_prefix = prefix;
    at_line_start = true;
}

uint16_t text_print(char* text, uint16_t size, const char* format, ...) {
    Output out{text, uint16_t(size - 1), 0, false};
    va_list args;
    va_start(args, format);
    format_into(out, format, args);
    va_end(args);
    text[out.length] = '\0';
    return out.length;
}
