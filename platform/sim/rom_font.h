// The character patterns of the simulated card's ROM: those of the card's build of
// the VGA BIOS that the emulator tests run (installed with the emulators), so that a
// text screen looks on the simulated PC as on the emulated card.
#pragma once
#include "hw/vga_font.h"
#include "platform/sim/video_memory.h"
#include <cstdint>

namespace sim {

constexpr uint8_t FontPlane = 2;

// Plane 2 offset of a character map: maps 0-3 at 16 KB steps, 4-7 8 KB above them.
uint32_t font_block_offset(uint8_t block);

// 256 glyphs of `height` bytes each (8, 14 or 16), or null when the ROM image is not
// installed or has no font of that height.
const uint8_t* rom_font(uint8_t height);

// Loads the glyphs of that height into a character map of plane 2, each in its
// 32-byte slot; a font the ROM does not have loads blank glyphs.
void load_font(VideoMemory& memory, uint8_t block, uint8_t height);

}  // namespace sim
