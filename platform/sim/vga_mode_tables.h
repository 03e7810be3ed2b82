// The register values of the standard VGA modes 00h to 13h, as every VGA BIOS loads
// them at a mode set.
#pragma once
#include "platform/sim/bios_palettes.h"
#include <cstdint>

namespace sim {

constexpr uint8_t StandardSeqRegisters = 4;       // sequencer 0x01 to 0x04
constexpr uint8_t StandardCrtcRegisters = 25;     // CRTC 0x00 to 0x18
constexpr uint8_t StandardAttrRegisters = 20;     // attribute 0x00 to 0x13
constexpr uint8_t StandardGraphicsRegisters = 9;  // graphics controller 0x00 to 0x08

struct VgaModeRegisters {
    uint8_t misc;
    const uint8_t* seq;       // StandardSeqRegisters values, from index 0x01
    const uint8_t* crtc;      // StandardCrtcRegisters values
    const uint8_t* attr;      // StandardAttrRegisters values
    const uint8_t* graphics;  // StandardGraphicsRegisters values
    uint8_t columns;
    uint8_t rows;
    uint8_t char_height;
    bool text;
    BiosPalette palette = BiosPalette::Ega;
};

// Null for the numbers the VGA has no mode for (08h to 0Ch, and above 13h).
const VgaModeRegisters* find_vga_mode(uint8_t mode);

}  // namespace sim
