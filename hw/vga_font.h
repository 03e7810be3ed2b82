// The character generator's memory: the glyphs of the VGA's font blocks in plane 2,
// each character in a slot of 32 lines whether its font uses them or not.
#pragma once
#include <cstdint>

constexpr uint16_t FontCharacters = 256;
constexpr uint16_t GlyphSlotBytes = 32;  // a byte a line, whatever the font's height

// Keeps every other scan line of each glyph of a font block (block 0 to 7): lines 0,
// 2, 4, ... become lines 0, 1, 2, ..., `lines` of them, so that rows of half the font's
// height show the whole character, its odd lines left out. The sequencer and graphics
// controller are set for plane access at A000h, as the BIOS's font loads set them,
// and given back their values afterwards.
void font_keep_even_lines(uint8_t block, uint16_t lines);
