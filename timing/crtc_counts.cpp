#include "timing/crtc_counts.h"
#include <cstddef>

namespace {

// The counts in the fields' order: the horizontal ones first, in characters.
constexpr uint16_t CountFields = sizeof(CrtcCounts) / sizeof(int16_t);
constexpr uint16_t HorizontalFields = offsetof(CrtcCounts, VTotal) / sizeof(int16_t);
// What the CRTC adds to each count, field by field.
constexpr uint8_t AddedCounts[CountFields] = {
    HTotalAddedCharacters, HDispEndAddedCharacters, 0, 0, 0, 0,
    VTotalAddedLines,      VDispEndAddedLines,      0, 0, 0, 0,
};
static_assert(offsetof(CrtcCounts, HDispEnd) == 1 * sizeof(int16_t) &&
                  offsetof(CrtcCounts, VDispEnd) == (HorizontalFields + 1) * sizeof(int16_t),
              "the added counts in the fields' order");
// A timing record begins with its CRTC fields, in the counts' order.
static_assert(offsetof(TimingRecord, HTotal) == 0, "TimingRecord layout");

}  // namespace

CrtcCounts encode_crtc_counts(const TimingRecord& timing) {
    CrtcCounts counts;
    const RecordWord* fields = reinterpret_cast<const RecordWord*>(&timing);
    RecordWord* count = reinterpret_cast<RecordWord*>(&counts);
    for (uint16_t i = 0; i < CountFields; ++i) {
        int16_t value = fields[i];
        if (i < HorizontalFields) value = int16_t(value / CharacterPixels);
        count[i] = int16_t(value - AddedCounts[i]);
    }
    return counts;
}

void decode_crtc_counts(ModeEntry& record, int16_t character_pixels) {
    RecordWord* fields = reinterpret_cast<RecordWord*>(reinterpret_cast<char*>(&record) +
                                                       offsetof(ModeEntry, HTotal));
    for (uint16_t i = 0; i < CountFields; ++i) {
        int16_t value = int16_t(fields[i] + AddedCounts[i]);
        if (i < HorizontalFields) value = int16_t(value * character_pixels);
        fields[i] = value;
    }
}
