// The standard VGA mode hook, the dispatcher's branch for AH = 00h: the card's BIOS
// sets the mode, then the system re-times the modes 00h to 13h.
#pragma once
#include "hw/register_frame.h"
#include "timing/vga_pictures.h"
#include <cstdint>

// Any AH = 00h call; returns 1 with the frame as the card's BIOS returned it. A set
// with AL bit 7 gives the bit to the BIOS and is re-timed as the mode without it. The
// mode before is reset as after every mode set (resident/mode_set_reset.h); a mode 13h
// set starts the Mode X countdown again. Modes past 13h are passed to the card's BIOS
// and not re-timed.
uint16_t handle_vga_mode_set(RegisterFrame& frame);
