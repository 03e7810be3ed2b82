// The standard video BIOS calls (INT 10h) that the system makes, takes or models; the
// VBE functions are in hw/vbe.h.
#pragma once
#include <cstdint>

constexpr uint8_t VideoModeSet = 0x00;            // AH; AL: the mode
constexpr uint8_t VideoModeNumberMask = 0x7F;     // AL of a mode set: the mode's number
constexpr uint8_t VideoModeKeepMemory = 0x80;     // AL bit 7: the display memory stays
constexpr uint8_t TextMode80x25 = 0x03;           // colour text, the mode DOS starts in
constexpr uint16_t VideoLoadRomFont8x8 = 0x1102;  // AX; BL: the font block to load
