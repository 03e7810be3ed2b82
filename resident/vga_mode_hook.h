// The standard VGA mode hook, the dispatcher's branch for AH = 00h with a mode 00h to
// 13h: the card's BIOS sets the mode, then the system re-times it.
#pragma once
#include "hw/register_frame.h"
#include <cstdint>

// Returns 1 with the frame as the card's BIOS returned it. Any mode but 13h ends a
// Mode X countdown that an earlier mode 13h set started.
uint16_t handle_vga_mode_set(RegisterFrame& frame);
// AH = 00h with any other AL (modes past 13h, or a mode with bit 7 to keep the
// display memory): passed to the card's BIOS; every mode but 13h ends a countdown.
uint16_t handle_other_mode_set(RegisterFrame& frame);
void end_mode_x_countdown();
