// Text screens of any font on the 15 kHz monitor: the text modes' re-timing after the
// mode set, and again after each font load that sets the screen's rows, so that every
// row the BIOS set is on the screen.
#pragma once
#include "hw/register_frame.h"
#include <cstdint>

// After the card's BIOS has set a text mode: the ROM's 8x8 font in block 0 (the
// caller's AX and BX come back as the mode set left them), the mode's 25 rows in 200
// lines, and the BIOS data area's row count and character height (40:84h, 40:85h) and
// the cursor shape for 8-line rows. The mode's own lines are kept for the fonts loaded
// later.
void show_text_mode(RegisterFrame& frame);
// AH = 11h. The card's BIOS carries out the call; after a font load that sets the rows
// (AL = 10h to 14h) on a re-timed text screen, the rows the mode's lines hold in that
// font are shown, in rows of the font's height when they fit the text picture's lines
// and else of every other scan line of it, the BIOS data area and the cursor following.
// The graphics-font calls (AL = 20h to 24h) leave the text screen's row count and
// character height as they were. Whatever the call, the sync guard then takes what
// the BIOS programmed as seen. Returns 1.
uint16_t handle_character_generator(RegisterFrame& frame);
