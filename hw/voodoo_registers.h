// The card's PCI identity and the offsets of its I/O register window.
#pragma once
#include <cstdint>

constexpr uint16_t VoodooVendorId = 0x121A;
// Searched in this order; the first one present is used.
constexpr uint16_t VoodooDeviceIds[] = {0x0009, 0x0005, 0x0004, 0x0003};
// The devices whose video processor scans a frame out as two interlaced fields
// (vidProcCfg bit 3): the Voodoo3 and the later 0009h. The public drivers refuse
// interlace on the Banshee (0003h) and on 0004h.
constexpr uint16_t VoodooInterlaceDeviceIds[] = {0x0009, 0x0005};
constexpr uint32_t PciSignature = 0x20494350;  // "PCI " in EDX
constexpr uint16_t PciIoBaseRegister = 0x18;   // configuration register of the I/O window
constexpr uint32_t PciIoBaseMask = 0xFFFFFF00;

// Register offsets within the I/O window, each a 32-bit register.
constexpr uint16_t VgaInit0 = 0x28;
constexpr uint16_t VgaInit1 = 0x2C;
constexpr uint16_t PllCtrl0 = 0x40;
constexpr uint16_t DacMode = 0x4C;
constexpr uint16_t VidProcCfg = 0x5C;
constexpr uint16_t VidScreenSize = 0x98;
constexpr uint16_t VidDesktopStartAddr = 0xE4;
constexpr uint16_t VidDesktopOverlayStride = 0xE8;

constexpr uint32_t VgaInit0ExtendedBit = 6;
constexpr uint32_t VgaInit1KeepMask = 0xE01FFFFF;  // clears bits 21 to 28
constexpr uint16_t DacModeBit = 0;
constexpr uint16_t VidProcEnableBit = 0;
constexpr uint16_t VidProcInterlaceBit = 3;  // fields of alternate lines, the odd one a line down
constexpr uint16_t VidProcHalfModeBit = 4;
constexpr uint32_t ScreenSizeFieldMask = 0xFFF;  // width and height, 12 bits each
constexpr uint16_t ScreenHeightShift = 12;
constexpr uint16_t VidProcRestartReads = 2048;  // the pause before the video processor restarts
constexpr uint32_t DesktopStrideMask = 0x7FFF;
constexpr uint32_t DisplayStartMask = 0x00FFFFFF;
