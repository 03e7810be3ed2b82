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

// How many numbers a user timing gives, one for each shared field.
#define TIMING_FIELD_ONE(type, name) +1
constexpr uint16_t TimingFieldCount = 0 TIMING_FIELDS(TIMING_FIELD_ONE);
#undef TIMING_FIELD_ONE

// The bytes of each group of shared fields, which both records keep packed in the same
// order, each group in one piece.
#define TIMING_FIELD_BYTES(type, name) +sizeof(type)
constexpr size_t TimingCrtcBytes = 0 TIMING_CRTC_FIELDS(TIMING_FIELD_BYTES);
constexpr size_t TimingSignalBytes = 0 TIMING_SIGNAL_FIELDS(TIMING_FIELD_BYTES);
#undef TIMING_FIELD_BYTES
constexpr size_t PictureSizeBytes = 2 * sizeof(int16_t);
static_assert(offsetof(TimingRecord, Width) - offsetof(TimingRecord, HTotal) == TimingCrtcBytes &&
                  offsetof(TimingRecord, HSyncNegative) - offsetof(TimingRecord, Width) ==
                      PictureSizeBytes &&
                  sizeof(TimingRecord) - offsetof(TimingRecord, HSyncNegative) == TimingSignalBytes,
              "TimingRecord groups");
static_assert(offsetof(ModeEntry, HTotal) - offsetof(ModeEntry, Width) == PictureSizeBytes &&
                  offsetof(ModeEntry, HSyncNegative) - offsetof(ModeEntry, HTotal) ==
                      TimingCrtcBytes &&
                  sizeof(ModeEntry) - offsetof(ModeEntry, HSyncNegative) == TimingSignalBytes,
              "ModeEntry groups");

// The picture size and the 20 shared fields from one record into the other, group by
// group; the mode table's own fields of a ModeEntry stay as they are.
template <typename To, typename From>
void copy_timing_fields(To& to, const From& from) {
    __builtin_memcpy(&to.HTotal, &from.HTotal, TimingCrtcBytes);
    __builtin_memcpy(&to.Width, &from.Width, PictureSizeBytes);
    __builtin_memcpy(&to.HSyncNegative, &from.HSyncNegative, TimingSignalBytes);
}

// A 16-bit word of either record, reached by its place among the record's words: the
// records are packed (a word may lie at an odd offset) and hold 32-bit fields too.
typedef int16_t __attribute__((may_alias, aligned(1))) RecordWord;

constexpr uint16_t NoMode = 0xFFFF;

// The system's timings count in character clocks of 8 pixels.
constexpr int16_t CharacterPixels = 8;

// Where the timings the system lays out itself end their blanking: one character
// before the end of the line, and on the frame's last line.
constexpr int16_t HBlankEndBeforeTotal = CharacterPixels;
constexpr int16_t VBlankEndBeforeTotal = 1;  // lines

// An interlaced frame has half a line more than its two fields' whole lines.
constexpr double InterlaceHalfLine = 0.5;
