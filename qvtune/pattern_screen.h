// The screen the test pattern is drawn on: a mode set through the video BIOS (and so
// through the resident copy), then the pattern's lines written into video memory the
// way the mode keeps them: 8-bit pixels through the palette, 16-bit pixels as 5:6:5,
// both through the VBE bank window that 4F05h places (real mode, so it works under
// memory managers too); mode 13h straight into its 64 KB window; mode 12h a plane at
// a time through the VGA's write mode 0 and map mask; text mode 03h as coloured cells.
#pragma once
#include "qvtune/test_pattern.h"
#include <cstdint>

enum class ScreenKind : uint8_t { Packed8, Direct16, Planar16, Text };

constexpr uint16_t TextMode = 0x03;
constexpr uint16_t PlanarMode = 0x12;
constexpr uint16_t PackedVgaMode = 0x13;
constexpr uint16_t NoBank = 0xFFFF;

struct PatternScreen {
    ScreenKind Kind;
    uint16_t Mode;
    int16_t Width, Height;  // pixels and lines; columns and rows of a text screen
    uint16_t BytesPerLine;
    uint16_t Segment;       // of the CPU's window
    uint32_t GranuleBytes;  // 0: the picture lies in the window without moving it
    uint32_t WindowBytes;
    uint16_t Bank;  // the granule the window shows now, NoBank before the first
};

// Sets the mode (a VBE mode through 4F02h with the bank window, a VGA mode through the
// standard mode set) and describes its screen; 0 when the mode is refused or cannot
// be drawn on.
uint16_t open_pattern_screen(PatternScreen& screen, uint16_t mode);

// Loads the pattern's colours (8-bit screens only; the others show fixed colours).
void load_pattern_palette(const PatternScreen& screen);

// Draws the whole pattern; a text screen gets the lines of text as characters in their
// rows.
void draw_pattern(PatternScreen& screen, const TestPattern& pattern, const PatternLines& lines);

// The value one pattern colour has in video memory: the palette index of an 8-bit
// screen, the 5:6:5 word of a 16-bit one, the colour number of a 16-colour one.
uint16_t screen_colour(ScreenKind kind, uint8_t colour);
