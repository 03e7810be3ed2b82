// The standard VGA mode hook, the dispatcher's branch for AH = 00h with a mode 00h to
// 13h: the card's BIOS sets the mode, then the system re-times it.
#pragma once
#include <cstdint>
#include "hw/register_frame.h"

// Returns 1 with the frame as the card's BIOS returned it.
uint16_t handle_vga_mode_set(RegisterFrame& frame);
