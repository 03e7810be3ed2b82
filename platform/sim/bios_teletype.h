// The video BIOS's teletype output (INT 10h AH=0Eh), through which DOS writes what
// programs print: the character at the active page's cursor, the cursor moved on,
// carriage return, line feed with the screen scrolled up at its last row, backspace,
// and the bell (which the simulated PC does not sound). In the text modes only: the
// simulated BIOS draws no characters into a graphics mode.
#pragma once
#include <cstdint>

namespace sim {
class Pc;

constexpr uint8_t VideoTeletype = 0x0E;  // AH; AL: the character

void bios_teletype(Pc& pc, uint8_t character);
}  // namespace sim
