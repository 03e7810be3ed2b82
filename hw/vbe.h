// The VESA BIOS Extension: function numbers, status words, and the two information
// blocks in their published VBE 3.0 layout, as the card's BIOS fills them and as the
// system hands them to programs.
#pragma once
#include "hw/far_address.h"
#include <cstddef>
#include <cstdint>

constexpr uint16_t VbeControllerInfo = 0x4F00;
constexpr uint16_t VbeModeInfo = 0x4F01;
constexpr uint16_t VbeSetMode = 0x4F02;
constexpr uint16_t VbeCurrentMode = 0x4F03;
constexpr uint16_t VbeWindowControl = 0x4F05;
constexpr uint16_t VbeScanLineLength = 0x4F06;
constexpr uint16_t VbeDisplayStart = 0x4F07;
constexpr uint16_t VbePaletteData = 0x4F09;
constexpr uint16_t VbePmInterface = 0x4F0A;

constexpr uint16_t VbeSuccess = 0x004F;
constexpr uint16_t VbeFailure = 0x014F;

constexpr uint16_t VbeFirstMode = 0x0100;       // lower numbers are the standard modes
constexpr uint16_t VbeModeNumberMask = 0x01FF;  // bits 9 to 15 are request flags
constexpr uint16_t VbeModeFlagMask = 0xFE00;
constexpr uint16_t VbeLinearFrameBuffer = 0x4000;  // the mode is drawn through the linear buffer
constexpr uint16_t VbeKeepMemory = 0x8000;  // the mode set leaves video memory as it is

// Function 4F00h's answer; the caller asks for VBE 2.0 or later information by
// putting "VBE2" into VbeSignature, the BIOS answers "VESA".
struct __attribute__((packed)) VbeInfoBlock {
    char VbeSignature[4];
    uint16_t VbeVersion;
    FarAddress OemStringPtr;
    uint32_t Capabilities;
    FarAddress VideoModePtr;  // mode numbers, ended by 0xFFFF
    uint16_t TotalMemory;     // 64 KB units
    uint16_t OemSoftwareRev;
    FarAddress OemVendorNamePtr;
    FarAddress OemProductNamePtr;
    FarAddress OemProductRevPtr;
    uint8_t Reserved[222];
    uint8_t OemData[256];
};
static_assert(offsetof(VbeInfoBlock, VbeVersion) == 4, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, OemStringPtr) == 6, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, Capabilities) == 10, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, VideoModePtr) == 14, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, TotalMemory) == 18, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, OemSoftwareRev) == 20, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, OemVendorNamePtr) == 22, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, OemProductNamePtr) == 26, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, OemProductRevPtr) == 30, "VbeInfoBlock layout");
static_assert(offsetof(VbeInfoBlock, OemData) == 256, "VbeInfoBlock layout");
static_assert(sizeof(VbeInfoBlock) == 512, "VbeInfoBlock layout");

// The colour masks of a direct colour mode: size and position of each field.
struct __attribute__((packed)) VbeColourMasks {
    uint8_t RedMaskSize;
    uint8_t RedFieldPosition;
    uint8_t GreenMaskSize;
    uint8_t GreenFieldPosition;
    uint8_t BlueMaskSize;
    uint8_t BlueFieldPosition;
    uint8_t RsvdMaskSize;
    uint8_t RsvdFieldPosition;
};
static_assert(sizeof(VbeColourMasks) == 8, "VbeColourMasks layout");

// Function 4F01h's answer. The fields from LinBytesPerScanLine on are VBE 3.0's,
// which a program uses with the linear frame buffer.
struct __attribute__((packed)) ModeInfoBlock {
    uint16_t ModeAttributes;
    uint8_t WinAAttributes;
    uint8_t WinBAttributes;
    uint16_t WinGranularity;  // KB
    uint16_t WinSize;         // KB
    uint16_t WinASegment;
    uint16_t WinBSegment;
    FarAddress WinFuncPtr;
    uint16_t BytesPerScanLine;
    uint16_t XResolution;
    uint16_t YResolution;
    uint8_t XCharSize;
    uint8_t YCharSize;
    uint8_t NumberOfPlanes;
    uint8_t BitsPerPixel;
    uint8_t NumberOfBanks;
    uint8_t MemoryModel;
    uint8_t BankSize;
    uint8_t NumberOfImagePages;  // beyond the first
    uint8_t Reserved1;
    VbeColourMasks Masks;
    uint8_t DirectColorModeInfo;
    uint32_t PhysBasePtr;
    uint32_t Reserved2;
    uint16_t Reserved3;
    uint16_t LinBytesPerScanLine;
    uint8_t BnkNumberOfPages;  // beyond the first, banked access
    uint8_t LinNumberOfPages;  // beyond the first, linear access
    VbeColourMasks LinMasks;
    uint32_t MaxPixelClock;  // Hz
    uint8_t Reserved4[190];
};
static_assert(offsetof(ModeInfoBlock, WinAAttributes) == 2, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, WinGranularity) == 4, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, WinSize) == 6, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, WinASegment) == 8, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, WinFuncPtr) == 12, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, BytesPerScanLine) == 16, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, XResolution) == 18, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, YResolution) == 20, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, XCharSize) == 22, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, NumberOfPlanes) == 24, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, BitsPerPixel) == 25, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, NumberOfBanks) == 26, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, MemoryModel) == 27, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, NumberOfImagePages) == 29, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, Reserved1) == 30, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, Masks) == 31, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, DirectColorModeInfo) == 39, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, PhysBasePtr) == 40, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, LinBytesPerScanLine) == 50, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, BnkNumberOfPages) == 52, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, LinNumberOfPages) == 53, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, LinMasks) == 54, "ModeInfoBlock layout");
static_assert(offsetof(ModeInfoBlock, MaxPixelClock) == 62, "ModeInfoBlock layout");
static_assert(sizeof(ModeInfoBlock) == 256, "ModeInfoBlock layout");
