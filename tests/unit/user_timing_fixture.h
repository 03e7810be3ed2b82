// The -# record on the command line: a copy of the program as the installer has it
// before it applies the words, the table's slots found by the size they hold, and the
// record of the built-in interlaced 640x480 timing to change values of.
#pragma once
#include "installer_fixture.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class UserTiming : public InstallerFixture {
protected:
    // The slots holding a Width x Height pair.
    std::vector<uint16_t> slots_of(int width, int height) {
        std::vector<uint16_t> found;
        for (uint16_t n = 0; n < ModeSlots; ++n) {
            const ModeEntry& e = state().Block.Modes.Slot[n];
            if (e.ModeNumber != NoMode && e.Width == width && e.Height == height)
                found.push_back(n);
        }
        return found;
    }
    // Records of count new sizes, 400x240 and 8 pixels wider each, every one taken
    // by the command line.
    void add_new_sizes(int count) {
        for (int n = 0; n < count; ++n) {
            std::string width = std::to_string(400 + 8 * n);
            EXPECT_EQ(parse({"-#", "760", width, width, "600", "640", "750", "263", "240", "240",
                             "241", "243", "262", "1", "1", "0", "0", "0", "11400000", "15000",
                             "5700"}),
                      1);
        }
    }
    uint16_t used_slots() {
        uint16_t n = 0;
        while (n < ModeSlots && state().Block.Modes.Slot[n].ModeNumber != NoMode) ++n;
        return n;
    }
};

inline std::vector<std::string> record(std::vector<std::string> values) {
    values.insert(values.begin(), "-#");
    return values;
}

inline const std::vector<std::string> Interlaced640x480 = {
    "864", "640", "640", "728", "808", "856", "263", "240",      "240",   "241",
    "243", "262", "1",   "1",   "0",   "1",   "0",   "13633920", "15780", "6000"};

// The 640x480 record with the values at the given positions (1 to 20) replaced.
inline std::vector<std::string> changed(std::vector<std::pair<int, std::string>> values) {
    std::vector<std::string> words = record(Interlaced640x480);
    for (const auto& [position, value] : values) words[size_t(position)] = value;
    return words;
}
