#include "timing/decimal_text.h"
#include "timing/double_steps.h"

namespace {

// Every integer below 2^53 is a double: 15 digits always fit.
constexpr int MaxDigits = 15;
// Powers of ten up to 10^15 are exact doubles, so the one division that scales the
// digits rounds once.
constexpr double PowersOfTen[MaxDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Past the blanks and an optional sign.
const char* skip_sign(const char* text, bool& negative) {
    text = skip_blanks(text);
    negative = *text == '-';
    return *text == '+' || *text == '-' ? text + 1 : text;
}

}  // namespace

const char* skip_blanks(const char* text) {
    while (is_blank(*text)) ++text;
    return text;
}

const char* read_decimal(const char* text, double& value) {
    bool negative = false;
    text = skip_sign(text, negative);
    double digits = 0;
    int significant = 0;
    int decimals = 0;
    bool any = false;
    bool point = false;
    for (;; ++text) {
        if (*text == '.' && !point) {
            point = true;
            continue;
        }
        if (!is_digit(*text)) break;
        any = true;
        if (digits == 0 && *text == '0') {
            // A leading zero adds no significant digit, only a place after the point.
            if (point) ++decimals;
            continue;
        }
        if (++significant > MaxDigits) return nullptr;
        digits = double_add(double_mul(digits, 10), *text - '0');
        if (point) ++decimals;
    }
    if (!any || decimals > MaxDigits) return nullptr;
    // The digits are an exact integer and the power of ten is exact, so only the
    // quotient rounds, once: the nearest double, as a correctly rounding strtod gives.
    double scaled = double_div_nearest(digits, PowersOfTen[decimals]);
    value = negative ? -scaled : scaled;
    return text;
}

const char* read_integer(const char* text, int16_t& value) {
    bool negative = false;
    text = skip_sign(text, negative);
    if (!is_digit(*text)) return nullptr;
    int32_t magnitude = 0;
    while (is_digit(*text)) {
        magnitude = magnitude * 10 + (*text++ - '0');
        if (magnitude > 32768) return nullptr;
    }
    int32_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value > 32767) return nullptr;
    value = int16_t(signed_value);
    return text;
}
