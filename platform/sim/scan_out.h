// How the card's display turns video memory into the colours of the active picture:
// the video processor's desktop in the card's own modes, the VGA core (text through
// the font in plane 2, planar 16-colour, CGA-interleaved and 256-colour graphics)
// otherwise.
#pragma once
#include "platform/sim/card_model.h"
#include "platform/sim/picture.h"
#include "platform/sim/vga_model.h"
#include "platform/sim/video_memory.h"
#include <cstdint>

namespace sim {

enum class ScanKind : uint8_t { Desktop, VgaText, VgaPlanar, VgaInterleaved, Vga256 };

// The registers decoded once for a whole frame.
struct ScanSource {
    const VgaRegisters* vga;
    const VideoMemory* memory;
    ScanKind kind;
    int char_width;   // dots per character clock
    int line_repeat;  // display lines per memory line (double scan, half mode)
    // Desktop.
    const CardRegisters* card;
    int bytes_per_pixel;
    bool palette;  // 8-bit pixels through the DAC
    // VGA core.
    uint32_t start;               // the memory address counter's first value
    uint32_t row_words;           // memory address counts per character row
    int cell_lines;               // lines per character row
    int address_shift;            // plane address from the counter: byte and double word 0, word 1
    bool cga_bank13, cga_bank14;  // row scan bits 0 and 1 replace address bits 13 and 14
};

ScanSource scan_source(const VgaRegisters& vga, const CardRegisters* card,
                       const VideoMemory& memory);

// The colour at dot x of display line y, both counted from the picture's first dot.
Rgb scan_dot(const ScanSource& source, int x, int y);

// A DAC entry as 8-bit red, green and blue.
Rgb dac_colour(const VgaRegisters& vga, uint8_t index);
// The attribute controller's colour for a 4-bit pixel value, through the DAC.
Rgb attribute_colour(const VgaRegisters& vga, uint8_t value);

}  // namespace sim
