// VBE mode setting and display control (4F02h, 4F03h, 4F06h, 4F07h) and the line geometry
// arithmetic they share. Each branch reads its arguments from the caller's frame,
// writes its results into it and returns 1.
#pragma once
#include "hw/register_frame.h"
#include "resident/resident_block.h"
#include <cstdint>

// Products formed at 32 bits; results keep their low 16 bits. A depth of 0 gives 0.
uint16_t pixels_to_bytes(uint16_t pixels, uint16_t bpp);
uint16_t bytes_to_pixels(uint16_t bytes, uint16_t bpp);
// Whole scan lines of the current length that fit in video memory; 0 for a length of 0.
uint16_t max_scan_lines(const DisplayState& display);
// Returns once a vertical retrace has begun after the call.
void wait_vertical_retrace();

// BX bits 0 to 8: a mode of the table, a VBE 1.2 standard number standing for one, or
// a standard VGA mode 00h to 13h, set as AH = 00h sets it with BX bit 15 as AL bit 7.
uint16_t handle_set_mode(RegisterFrame& frame);
// 4F03h: the mode the program asked for while a mode of the system's 4F02h is in
// effect; otherwise the card's BIOS answers.
uint16_t handle_current_mode(RegisterFrame& frame);
uint16_t handle_scan_line_length(RegisterFrame& frame);
// BL 00h, 80h: CX pixel, DX line; 02h, 82h: ECX byte address (from the caller's full
// registers); 01h: get; 04h: CX not 0 once the scheduled start is shown.
uint16_t handle_display_start(RegisterFrame& frame);
