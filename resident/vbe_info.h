// The VBE information functions and the mode list that 4F00h hands out. Each branch
// reads its arguments from the caller's frame, writes its results into it and
// returns 1.
#pragma once
#include "hw/register_frame.h"
#include <cstdint>

// 4F00h: the card BIOS's block, with the configured video memory and the system's
// mode list.
uint16_t handle_controller_info(RegisterFrame& frame);
// 4F01h: the card BIOS's information of the real mode, patched for an added mode.
uint16_t handle_mode_info(RegisterFrame& frame);
// 4F0Ah: the system's own protected-mode interface table.
uint16_t handle_pm_interface(RegisterFrame& frame);
// ModeNumberList from the offered slots and the standard numbers that stand for one of
// them, ended by NoMode.
void build_mode_list();
