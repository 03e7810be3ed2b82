#include "installer/number_word.h"

namespace {

constexpr uint32_t Decimal = 10;
constexpr uint32_t LargestMagnitude = 0xFFFFFFFFu;
// The magnitudes a 32-bit signed number can have.
constexpr uint32_t LargestPositive = 0x7FFFFFFFu, LargestNegative = 0x80000000u;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberWord read_number_word(const char* word, int32_t low, int32_t high, int32_t& value) {
    bool negative = *word == '-';
    if (*word == '+' || *word == '-') ++word;
    if (!is_digit(*word)) return NumberWord::NotNumber;
    // The magnitude saturates: a word of many digits is as far out of range as any.
    uint32_t magnitude = 0;
    for (; is_digit(*word); ++word) {
        uint32_t digit = uint32_t(*word - '0');
        magnitude = magnitude > (LargestMagnitude - digit) / Decimal
                        ? LargestMagnitude
                        : magnitude * Decimal + digit;
    }
    if (*word != '\0') return NumberWord::NotNumber;
    if (magnitude > (negative ? LargestNegative : LargestPositive)) return NumberWord::DoesNotFit;
    int32_t number = negative ? int32_t(0u - magnitude) : int32_t(magnitude);
    if (number < low || number > high) return NumberWord::DoesNotFit;
    value = number;
    return NumberWord::Number;
}
