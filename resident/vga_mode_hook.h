// The standard VGA mode hook, the dispatcher's branch for AH = 00h: the card's BIOS
// sets the mode, then the system re-times the modes 00h to 13h.
#pragma once
#include "hw/register_frame.h"
#include <cstdint>

// AH = 00h, AL = 00h to 13h, with bit 7 (the display memory kept) or without: the
// standard modes that are re-timed.
constexpr uint16_t LastVgaMode = 0x0013;

// Any AH = 00h call; returns 1 with the frame as the card's BIOS returned it. A set
// with AL bit 7 gives the bit to the BIOS and is re-timed as the mode without it. Every
// mode but 13h ends a Mode X countdown that an earlier mode 13h set started, and no
// mode a VBE mode set made is in effect afterwards. Modes past 13h are passed to the
// card's BIOS and not re-timed.
uint16_t handle_vga_mode_set(RegisterFrame& frame);
void end_mode_x_countdown();
