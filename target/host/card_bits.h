// Bits of the card's video-processor register that only the simulated card and its
// BIOS use (the system's own bits are in hw/voodoo_registers.h).
#pragma once
#include <cstdint>

namespace sim {

constexpr uint32_t VidProcInterlaceBit = 3;
constexpr uint32_t VidProcDesktopEnableBit = 7;
constexpr uint32_t VidProcClutBypassBit = 10;   // direct colour: the palette is bypassed
constexpr uint32_t VidProcFormatShift = 18;     // desktop pixel format, bits 18-20
constexpr uint32_t VidProcFormatMask = 0x7;
constexpr uint32_t DesktopFormat8 = 0;          // palettised
constexpr uint32_t DesktopFormat16 = 1;         // RGB 5:6:5

}  // namespace sim
