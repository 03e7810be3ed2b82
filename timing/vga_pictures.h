// The picture each standard VGA mode 00h to 13h is shown as on the 15 kHz monitor: the
// size whose timing re-times it and the kind of re-timing it gets. The mode hook re-times
// by it, the re-timing sequences take their text and fallback sizes from it, and QVTUNE
// finds the timing of a VGA mode on screen by it.
#pragma once
#include <cstdint>

// AH = 00h, AL = 00h to 13h: the standard modes that are re-timed.
constexpr uint16_t LastVgaMode = 0x0013;
// Mode 13h, the last of the VGA's modes, is what programs make Mode X of.
constexpr uint16_t ModeXBase = LastVgaMode;

struct PictureSize {
    int16_t Width, Height;
};

// A picture by its place in VgaPictureSizes.
constexpr uint8_t Picture320x200 = 0;
constexpr uint8_t Picture640x200 = 1;
constexpr uint8_t Picture640x480 = 2;
constexpr uint8_t Picture640x476 = 3;
constexpr PictureSize VgaPictureSizes[] = {{320, 200}, {640, 200}, {640, 480}, {640, 476}};

// How a mode is re-timed: as text with the 8x8 font (40 or 80 columns), as graphics
// (the CGA graphics modes keeping two scan lines per character row), or not at all
// (08h to 0Ch are no VGA modes); the low bits name its picture.
constexpr uint8_t NotRetimed = 0;
constexpr uint8_t PictureMask = 0x03;
constexpr uint8_t Text = 0x20;
constexpr uint8_t TwoLineRows = 0x40;
constexpr uint8_t Graphics = 0x80;
constexpr uint8_t Text40 = Text | Picture320x200;
constexpr uint8_t Text80 = Text | Picture640x200;

// Mode 13h is re-timed at its set as the 640x200 picture its 320 pixels double into,
// and again by the Mode X capture a few ticks later.
constexpr uint8_t VgaRetimings[LastVgaMode + 1] = {
    Text40,
    Text40,
    Text80,
    Text80,                                   // 00h to 03h
    Graphics | Picture320x200 | TwoLineRows,  // 04h
    Graphics | Picture320x200 | TwoLineRows,  // 05h
    Graphics | Picture640x200 | TwoLineRows,
    Text80,  // 06h, 07h
    NotRetimed,
    NotRetimed,
    NotRetimed,
    NotRetimed,
    NotRetimed,  // 08h to 0Ch
    Graphics | Picture320x200,
    Graphics | Picture640x200,  // 0Dh, 0Eh
    Graphics | Picture640x480,
    Graphics | Picture640x480,  // 0Fh, 10h
    Graphics | Picture640x480,
    Graphics | Picture640x480,  // 11h, 12h
    Graphics | Picture640x200,  // 13h
};

constexpr const PictureSize& vga_picture_size(uint8_t retiming) {
    return VgaPictureSizes[retiming & PictureMask];
}

// The lines of both text pictures: what a text screen's rows must fit in.
constexpr int16_t TextPictureLines = vga_picture_size(Text80).Height;
static_assert(vga_picture_size(Text40).Height == TextPictureLines, "one text height");

// The picture a standard mode is shown as; the mode must be 00h to 13h and re-timed.
constexpr const PictureSize& vga_mode_picture(uint16_t mode) {
    return vga_picture_size(VgaRetimings[mode]);
}
