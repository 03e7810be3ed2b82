// The numbers of the command line's words: a sign and digits and nothing else, and
// only within the field's range, never cut to its bits.
#include "installer/number_word.h"
#include <gtest/gtest.h>

namespace {

struct WordCase {
    const char* word;
    int32_t low, high;
    NumberWord kind;
    int32_t value;  // when kind is Number
};

TEST(NumberWordText, ReadsOnlyWholeNumbersOfTheField) {
    const WordCase cases[] = {
        {"16", -32768, 32767, NumberWord::Number, 16},
        {"+7", -32768, 32767, NumberWord::Number, 7},
        {"-4", -32768, 32767, NumberWord::Number, -4},
        {"0", 0, 0, NumberWord::Number, 0},
        {"-32768", -32768, 32767, NumberWord::Number, -32768},
        {"32767", -32768, 32767, NumberWord::Number, 32767},
        {"-2147483648", -2147483647 - 1, 2147483647, NumberWord::Number, -2147483647 - 1},
        {"2147483647", -2147483647 - 1, 2147483647, NumberWord::Number, 2147483647},
        {"32768", -32768, 32767, NumberWord::DoesNotFit, 0},
        {"-32769", -32768, 32767, NumberWord::DoesNotFit, 0},
        {"66400", -32768, 32767, NumberWord::DoesNotFit, 0},  // not 864, its low 16 bits
        {"2147483648", -2147483647 - 1, 2147483647, NumberWord::DoesNotFit, 0},
        {"4294967960", -2147483647 - 1, 2147483647, NumberWord::DoesNotFit, 0},  // not 664
        {"99999999999999999999", -2147483647 - 1, 2147483647, NumberWord::DoesNotFit, 0},
        {"", -32768, 32767, NumberWord::NotNumber, 0},
        {"-", -32768, 32767, NumberWord::NotNumber, 0},
        {"abc", -32768, 32767, NumberWord::NotNumber, 0},
        {"4x", -32768, 32767, NumberWord::NotNumber, 0},
        {"12x34", -32768, 32767, NumberWord::NotNumber, 0},
        {" 9", -32768, 32767, NumberWord::NotNumber, 0},
        {"- 3", -32768, 32767, NumberWord::NotNumber, 0},
        {"+-3", -32768, 32767, NumberWord::NotNumber, 0},
        {"99999999999x", -32768, 32767, NumberWord::NotNumber, 0},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.word);
        int32_t value = 12345;
        EXPECT_EQ(read_number_word(c.word, c.low, c.high, value), c.kind);
        EXPECT_EQ(value, c.kind == NumberWord::Number ? c.value : 12345) << "left alone";
    }
}

}  // namespace
