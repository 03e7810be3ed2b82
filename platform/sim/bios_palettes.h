// The colour tables that the card's BIOS loads into the DAC at a mode set.
#pragma once
#include "platform/sim/vga_model.h"

namespace sim {

enum class BiosPalette {
    Ega,     // 64 colours, two bits each of red, green and blue (350/400/480-line modes)
    Cga,     // 16 colours repeated, bit 4 as intensity (200-line modes)
    Vga256,  // the 256-colour table: the 16 colours, 16 greys, hue ramps, black
};

void load_bios_palette(VgaRegisters& vga, BiosPalette palette);

}  // namespace sim
