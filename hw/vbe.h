// VESA BIOS Extension function numbers, status words and the fields of its published
// information blocks that the video service reads or patches.
#pragma once
#include <cstdint>

constexpr uint16_t VbeControllerInfo = 0x4F00;
constexpr uint16_t VbeModeInfo = 0x4F01;
constexpr uint16_t VbeSetMode = 0x4F02;
constexpr uint16_t VbeScanLineLength = 0x4F06;
constexpr uint16_t VbeDisplayStart = 0x4F07;
constexpr uint16_t VbePmInterface = 0x4F0A;

constexpr uint16_t VbeSuccess = 0x004F;
constexpr uint16_t VbeFailure = 0x014F;

constexpr uint16_t VbeModeNumberMask = 0x01FF;  // bits 9 to 15 are request flags
constexpr uint16_t VbeModeFlagMask = 0xFE00;

// VbeInfoBlock.
constexpr uint16_t VbeInfoVideoModePtr = 14;
constexpr uint16_t VbeInfoTotalMemory = 18;

// ModeInfoBlock.
constexpr uint16_t ModeInfoBlockSize = 256;
constexpr uint16_t ModeInfoBytesPerScanLine = 16;
constexpr uint16_t ModeInfoXResolution = 18;
constexpr uint16_t ModeInfoYResolution = 20;
constexpr uint16_t ModeInfoBitsPerPixel = 25;
constexpr uint16_t ModeInfoNumberOfImagePages = 29;

inline uint16_t block_get16(const uint8_t* block, uint16_t offset)
{
    return uint16_t(block[offset] | (block[offset + 1] << 8));
}

inline void block_set16(uint8_t* block, uint16_t offset, uint16_t value)
{
    block[offset] = uint8_t(value);
    block[offset + 1] = uint8_t(value >> 8);
}
