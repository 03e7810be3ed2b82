// The test pattern's own small font: 5 x 7 dots for the characters of its two lines
// of text (digits, the letters of the mode's numbers and units and of the centring's
// line, and a few signs), the same in every mode and independent of the BIOS's fonts.
#pragma once
#include <cstdint>

constexpr uint8_t GlyphWidth = 5;
constexpr uint8_t GlyphHeight = 7;
constexpr uint8_t GlyphAdvance = GlyphWidth + 1;

// Row r (0 at the top) of a character's glyph, the leftmost dot in bit 4; a blank row
// for a character the font lacks. Lower-case letters are shown as capitals.
uint8_t glyph_row(char character, uint8_t row);
