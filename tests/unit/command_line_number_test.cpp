#include "installer/command_line.h"
#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    uint32_t value;
};

TEST(NumberText, ReadsLikeTheCommandLineExpects) {
    const NumberCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"16", 16},
        {"+7", 7},
        {"-4", uint32_t(-4)},
        {" \t\n\v\f\r9", 9},
        {"12x34", 12},
        {" - 3", 0},        // the sign must touch the digits
        {"4294967297", 1},  // wraps in 32 bits
        {"-2147483648", 0x80000000u},
        {"65537", 65537},
        {"13633920", 13633920},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
