// The option table against what users read: the README's table of options names every
// row with its default, and the usage text has a place for every option.
#include "installer/option_table.h"
#include "tests/expected/expected_text.h"
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace {

// What the README's default column says of a row: a toggle's "on" or "off" in this
// build, a range's number; the video memory's 0 is the card's own size.
std::string readme_default(const OptionRow& row) {
    int16_t value = option_available(row) ? row.Default : 0;
    if (row.Kind == OptionKind::Toggle) return value != 0 ? "on" : "off";
    if (row.Letter == 'M' && value == 0) return "card";
    return std::to_string(value);
}

TEST(OptionTable, TheReadmeListsEveryRowWithItsDefault) {
    const std::string text = expected_text::source_file("README.md");
    for (uint8_t i = 0; i < OptionRowCount; ++i) {
        const OptionRow& row = OptionRows[i];
        std::string option = std::string("-") + char(std::tolower(row.Letter)) +
                             (row.Kind == OptionKind::Range ? "N" : "");
        std::string line = "\n| `" + option + "` | " + readme_default(row) + " | ";
        EXPECT_NE(text.find(line), std::string::npos) << "README lacks" << line;
    }
}

TEST(OptionTable, TheUsageOrderPlacesEveryOptionOnce) {
    const std::string order = UsageOrder;
    for (uint8_t i = 0; i < OptionRowCount; ++i)
        EXPECT_EQ(std::count(order.begin(), order.end(), OptionRows[i].Letter), 1)
            << OptionRows[i].Letter;
    for (uint8_t i = 0; i < CommandUsageCount; ++i)
        EXPECT_EQ(std::count(order.begin(), order.end(), CommandUsages[i].Letter), 1)
            << CommandUsages[i].Letter;
    EXPECT_EQ(order.size(), size_t(OptionRowCount + CommandUsageCount));
}

}  // namespace
