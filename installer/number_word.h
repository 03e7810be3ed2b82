// A number as a word of the command line gives it: an optional sign, then decimal
// digits, and nothing after them. A word with anything else in it is no number, and a
// number outside the field it is for is refused rather than cut to the field's bits.
#pragma once
#include <cstdint>

enum class NumberWord : uint8_t {
    Number,      // value holds it
    NotNumber,   // text that is not a sign and digits alone
    DoesNotFit,  // a number outside low..high
};

// The word's number into value when it lies in low..high.
NumberWord read_number_word(const char* word, int32_t low, int32_t high, int32_t& value);
