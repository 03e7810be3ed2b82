// Bits of the card's registers that only the simulated card and its BIOS use (the
// system's own bits are in hw/voodoo_registers.h).
#pragma once
#include "hw/voodoo_registers.h"
#include <cstdint>

namespace sim {

// vgaInit0: CRTC 0x1A/0x1B take part in the timing while the extensions are enabled
// (bit 6) and the alternate read-back (bit 10) is off.
constexpr uint32_t VgaInit0AltReadbackBit = 10;
constexpr uint32_t VgaInit0ExtensionsOn = uint32_t(1) << VgaInit0ExtendedBit;
constexpr uint32_t VgaInit0ExtensionsMask = VgaInit0ExtensionsOn | uint32_t(1)
                                                                       << VgaInit0AltReadbackBit;
// What the card's BIOS writes: extensions on and wake-up through port 0x3C3 for the
// VGA modes, and the extended shift-out of the video processor for its VESA modes.
constexpr uint32_t VgaInit0VgaModes = 0x00000140;
constexpr uint32_t VgaInit0VesaModes = 0x00001140;
// vgaInit1: bit 20 gives the CPU the linear (chain 4) view of video memory, bits 0-9
// the 32 KB bank it sees at A0000.
constexpr uint32_t VgaInit1Linear = 0x00100000;

constexpr uint32_t VidProcDesktopEnableBit = 7;
constexpr uint32_t VidProcClutBypassBit = 10;  // direct colour: the palette is bypassed
constexpr uint32_t VidProcOverlayClutBypassBit = 11;
constexpr uint32_t VidProcFormatShift = 18;  // desktop bytes per pixel less 1, bits 18-20

}  // namespace sim
