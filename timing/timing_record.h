// One complete video timing, and the mode table's record of an offered mode.
// Both are exchanged as images between loaded copies, so their layouts are fixed.
#pragma once
#include <cstddef>
#include <cstdint>

// The 20 fields that a timing record, a mode table record and a user timing on the
// command line share, in the user timing's order: the CRTC values (horizontal in
// pixels, vertical in lines), then the signal's flags and frequencies.
#define TIMING_CRTC_FIELDS(X)                                                                      \
    X(int16_t, HTotal)                                                                             \
    X(int16_t, HDispEnd)                                                                           \
    X(int16_t, HBlankStart)                                                                        \
    X(int16_t, HSyncStart)                                                                         \
    X(int16_t, HSyncEnd)                                                                           \
    X(int16_t, HBlankEnd)                                                                          \
    X(int16_t, VTotal)                                                                             \
    X(int16_t, VDispEnd)                                                                           \
    X(int16_t, VBlankStart)                                                                        \
    X(int16_t, VSyncStart)                                                                         \
    X(int16_t, VSyncEnd)                                                                           \
    X(int16_t, VBlankEnd)
#define TIMING_SIGNAL_FIELDS(X)                                                                    \
    X(int16_t, HSyncNegative)                                                                      \
    X(int16_t, VSyncNegative)                                                                      \
    X(int16_t, DoubleScan)                                                                         \
    X(int16_t, Interlace)                                                                          \
    X(int16_t, ReservedFlag)                                                                       \
    X(int32_t, DotClockHZ)                                                                         \
    X(int32_t, HorzHZ)                                                                             \
    X(int32_t, VertHZ) /* hundredths of a hertz */
#define TIMING_FIELDS(X) TIMING_CRTC_FIELDS(X) TIMING_SIGNAL_FIELDS(X)
#define TIMING_DECLARE_FIELD(type, name) type name;

struct __attribute__((packed)) TimingRecord {
    TIMING_CRTC_FIELDS(TIMING_DECLARE_FIELD)
    int16_t Width;
    int16_t Height;
    TIMING_SIGNAL_FIELDS(TIMING_DECLARE_FIELD)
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
    TIMING_FIELDS(TIMING_DECLARE_FIELD)
};
static_assert(sizeof(ModeEntry) == 57, "ModeEntry layout");
static_assert(offsetof(ModeEntry, RealMode) == 5, "ModeEntry layout");
static_assert(offsetof(ModeEntry, HTotal) == 11, "ModeEntry layout");
static_assert(offsetof(ModeEntry, DotClockHZ) == 45, "ModeEntry layout");

// The picture size and the 20 shared fields from one record into the other; the
// mode table's own fields of a ModeEntry stay as they are.
template <typename To, typename From>
void copy_timing_fields(To& to, const From& from) {
#define TIMING_COPY_FIELD(type, name) to.name = from.name;
    to.Width = from.Width;
    to.Height = from.Height;
    TIMING_FIELDS(TIMING_COPY_FIELD)
#undef TIMING_COPY_FIELD
}

constexpr uint16_t NoMode = 0xFFFF;

// The system's timings count in character clocks of 8 pixels.
constexpr int16_t CharacterPixels = 8;

// An interlaced frame has half a line more than its two fields' whole lines.
constexpr double InterlaceHalfLine = 0.5;
