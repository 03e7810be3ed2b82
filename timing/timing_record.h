// One complete video timing, and the mode table's record of an offered mode.
// Both are exchanged as images between loaded copies, so their layouts are fixed.
#pragma once
#include <cstddef>
#include <cstdint>

struct __attribute__((packed)) TimingRecord {
    int16_t HTotal;
    int16_t HDispEnd;
    int16_t HBlankStart;
    int16_t HSyncStart;
    int16_t HSyncEnd;
    int16_t HBlankEnd;
    int16_t VTotal;
    int16_t VDispEnd;
    int16_t VBlankStart;
    int16_t VSyncStart;
    int16_t VSyncEnd;
    int16_t VBlankEnd;
    int16_t Width;
    int16_t Height;
    int16_t HSyncNegative;
    int16_t VSyncNegative;
    int16_t DoubleScan;
    int16_t Interlace;
    int16_t ReservedFlag;
    int32_t DotClockHZ;
    int32_t HorzHZ;
    int32_t VertHZ;  // hundredths of a hertz
};
static_assert(sizeof(TimingRecord) == 50, "TimingRecord layout");
static_assert(offsetof(TimingRecord, Width) == 24, "TimingRecord layout");
static_assert(offsetof(TimingRecord, DotClockHZ) == 38, "TimingRecord layout");

struct __attribute__((packed)) ModeEntry {
    uint16_t ModeNumber;  // 0xFFFF: free slot
    uint16_t BytesPerScanLine;
    uint8_t BitsPerPixel;
    uint16_t RealMode;
    int16_t Width;
    int16_t Height;
    int16_t HTotal;
    int16_t HDispEnd;
    int16_t HBlankStart;
    int16_t HSyncStart;
    int16_t HSyncEnd;
    int16_t HBlankEnd;
    int16_t VTotal;
    int16_t VDispEnd;
    int16_t VBlankStart;
    int16_t VSyncStart;
    int16_t VSyncEnd;
    int16_t VBlankEnd;
    int16_t HSyncNegative;
    int16_t VSyncNegative;
    int16_t DoubleScan;
    int16_t Interlace;
    int16_t ReservedFlag;
    int32_t DotClockHZ;
    int32_t HorzHZ;
    int32_t VertHZ;
};
static_assert(sizeof(ModeEntry) == 57, "ModeEntry layout");
static_assert(offsetof(ModeEntry, RealMode) == 5, "ModeEntry layout");
static_assert(offsetof(ModeEntry, HTotal) == 11, "ModeEntry layout");
static_assert(offsetof(ModeEntry, DotClockHZ) == 45, "ModeEntry layout");

constexpr uint16_t NoMode = 0xFFFF;
