// The ROM image holds its fonts as plain tables of 256 glyphs. Each table is found by
// its first two glyphs: the blank character 0 and the open smiling face of character
// 1, whose rows differ between the heights.
#include "platform/sim/rom_font.h"
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sim {
namespace {

constexpr char RomImagePath[] = "/usr/share/vgabios/vgabios-banshee.bin";

struct FontPattern {
    uint8_t height;
    uint8_t face[16];  // character 1
};
constexpr FontPattern Patterns[] = {
    {8, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},
    {14, {0x00, 0x00, 0x7E, 0x81, 0xA5, 0x81, 0x81, 0xBD, 0x99, 0x81, 0x7E, 0x00, 0x00, 0x00}},
    {16,
     {0x00, 0x00, 0x7E, 0x81, 0xA5, 0x81, 0x81, 0xBD, 0x99, 0x81, 0x81, 0x7E, 0x00, 0x00, 0x00,
      0x00}},
};

const std::vector<uint8_t>& rom_image() {
    static const std::vector<uint8_t> image = [] {
        std::ifstream in(RomImagePath, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
    }();
    return image;
}

const uint8_t* find_font(uint8_t height) {
    const std::vector<uint8_t>& image = rom_image();
    for (const FontPattern& pattern : Patterns) {
        if (pattern.height != height) continue;
        size_t table = size_t(FontCharacters) * height;
        for (size_t at = 0; at + table <= image.size(); ++at) {
            const uint8_t* glyphs = image.data() + at;
            bool blank = std::all_of(glyphs, glyphs + height, [](uint8_t row) { return row == 0; });
            if (blank && std::memcmp(glyphs + height, pattern.face, height) == 0) return glyphs;
        }
    }
    return nullptr;
}

}  // namespace

uint32_t font_block_offset(uint8_t block) {
    return uint32_t(block & 3) * 0x4000 + uint32_t(block >> 2 & 1) * 0x2000;
}

const uint8_t* rom_font(uint8_t height) {
    constexpr size_t Heights = sizeof Patterns / sizeof Patterns[0];
    static const std::vector<const uint8_t*> fonts = [] {
        std::vector<const uint8_t*> found;
        for (const FontPattern& pattern : Patterns) found.push_back(find_font(pattern.height));
        return found;
    }();
    for (size_t i = 0; i < Heights; ++i)
        if (Patterns[i].height == height) return fonts[i];
    return nullptr;
}

void load_font(VideoMemory& memory, uint8_t block, uint8_t height) {
    uint32_t base = font_block_offset(block);
    const uint8_t* glyphs = rom_font(height);
    for (uint32_t code = 0; code < FontCharacters; ++code)
        for (uint32_t row = 0; row < GlyphSlotBytes; ++row)
            plane_byte(memory, FontPlane, base + code * GlyphSlotBytes + row) =
                (glyphs && row < height) ? glyphs[code * height + row] : 0;
}

}  // namespace sim
