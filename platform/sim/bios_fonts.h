// The video BIOS's text font loads that set the rows (INT 10h AX=1110h to 1114h), as
// the card's build of the VGA BIOS makes them: the font into its block of plane 2,
// the CRTC's character height and the cursor for it, and the BIOS data area's
// character height, rows and page size, the rows counted in the display end that the
// CRTC holds now. The display end itself is left as it is.
#pragma once
#include "hw/register_frame.h"
#include <cstdint>

namespace sim {
class Pc;

// BL's bits that name one of the eight font blocks of plane 2.
constexpr uint8_t FontBlockMask = 0x07;

// AX = 1110h (BH lines a character, CX characters from DX, at ES:BP), 1111h (8x14),
// 1112h (8x8), 1114h (8x16); BL: the block. Other AL values do nothing; returns
// whether the call was one of these.
bool bios_load_text_font(Pc& pc, const RegisterFrame& regs);
}  // namespace sim
