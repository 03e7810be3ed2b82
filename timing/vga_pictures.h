// The standard VGA modes 00h to 13h as the 15 kHz monitor shows them: the timing record
// of its own each family of modes is re-timed with, the picture that record is made for,
// and the kind of re-timing. The mode hook re-times by it, the installer makes the
// records and takes a user's timing of one, QVTUNE moves the record of the mode on
// screen.
#pragma once
#include <cstdint>

// AH = 00h, AL = 00h to 13h: the standard modes that are re-timed.
constexpr uint16_t LastVgaMode = 0x0013;
// Mode 13h, the last of the VGA's modes, is what programs make Mode X of.
constexpr uint16_t ModeXBase = LastVgaMode;

struct PictureSize {
    int16_t Width, Height;
};

// A family of modes that share a picture and a timing record, named after its mode that
// programs set most (the number -#MM takes and QVTUNE prints).
struct VgaRecord {
    uint8_t Mode;
    PictureSize Picture;
};
constexpr uint8_t Text40Record = 0;       // 00h, 01h
constexpr uint8_t Text80Record = 1;       // 02h, 03h, 07h
constexpr uint8_t Graphics320Record = 2;  // 04h, 05h, 0Dh
constexpr uint8_t Graphics640Record = 3;  // 06h, 0Eh
constexpr uint8_t Planar480Record = 4;    // 0Fh to 12h
constexpr uint8_t Mode13hRecord = 5;      // 13h and the Mode X pictures of its size
constexpr uint8_t VgaRecordCount = 6;
constexpr VgaRecord VgaRecords[VgaRecordCount] = {
    {0x01, {320, 200}}, {0x03, {640, 200}}, {0x0D, {320, 200}},
    {0x0E, {640, 200}}, {0x12, {640, 480}}, {0x13, {640, 200}},
};

// How a mode is re-timed: with its record (the low bits) as text with the 8x8 font or as
// graphics (the CGA graphics modes keeping two scan lines per character row), or not at
// all (08h to 0Ch are no VGA modes).
constexpr uint8_t NotRetimed = 0;
constexpr uint8_t RecordMask = 0x07;
constexpr uint8_t TextRetiming = 0x20;
constexpr uint8_t TwoLineRows = 0x40;
constexpr uint8_t Graphics = 0x80;

// clang-format off
constexpr uint8_t VgaRetimings[LastVgaMode + 1] = {
    TextRetiming | Text40Record, TextRetiming | Text40Record,                              // 00h, 01h
    TextRetiming | Text80Record, TextRetiming | Text80Record,                              // 02h, 03h
    Graphics | TwoLineRows | Graphics320Record,                            // 04h
    Graphics | TwoLineRows | Graphics320Record,                            // 05h
    Graphics | TwoLineRows | Graphics640Record, TextRetiming | Text80Record,       // 06h, 07h
    NotRetimed, NotRetimed, NotRetimed, NotRetimed, NotRetimed,            // 08h to 0Ch
    Graphics | Graphics320Record, Graphics | Graphics640Record,            // 0Dh, 0Eh
    Graphics | Planar480Record, Graphics | Planar480Record,                // 0Fh, 10h
    Graphics | Planar480Record, Graphics | Planar480Record,                // 11h, 12h
    Graphics | Mode13hRecord,                                              // 13h
};
// clang-format on

// On a DBCS system with the option on, text mode 3 is shown as this picture, with the
// table's timing of its size.
constexpr PictureSize DbcsTextPicture = {640, 476};

// No standard mode: what a number stands for where a mode number or none is given.
constexpr uint16_t NoVgaMode = 0xFFFF;

// The record of a re-timed standard mode, the mode 00h to 13h.
constexpr uint8_t vga_record_of(uint16_t mode) { return VgaRetimings[mode] & RecordMask; }
constexpr bool vga_mode_retimed(uint16_t mode) {
    return mode <= LastVgaMode && VgaRetimings[mode] != NotRetimed;
}

// The lines of both text pictures: what a text screen's rows must fit in.
constexpr int16_t TextPictureLines = VgaRecords[Text80Record].Picture.Height;
static_assert(VgaRecords[Text40Record].Picture.Height == TextPictureLines, "one text height");

// The picture a re-timed standard mode is shown as.
constexpr const PictureSize& vga_mode_picture(uint16_t mode) {
    return VgaRecords[vga_record_of(mode)].Picture;
}

// Standard mode numbers are written with two hexadecimal digits (-#0D, mode 0Dh): the
// zero that a number below 10h is printed after.
constexpr const char* vga_mode_pad(uint16_t mode) { return mode < 0x10 ? "0" : ""; }
