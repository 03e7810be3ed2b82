#include "timing/made_timing.h"
#include <cstddef>

namespace {

// Where each 16-bit word of a TimingRecord comes from: a word of the made timing,
// less an amount (the derived blanking ends), or nothing kept (0).
struct WordSource {
    uint8_t Word;
    uint8_t Less;
};
constexpr uint8_t NotKept = 0xFF;
constexpr uint16_t RecordWords = sizeof(TimingRecord) / sizeof(int16_t);

#define MADE(field) uint8_t(offsetof(MadeTiming, field) / sizeof(int16_t))
// In the record's order, word by word.
constexpr WordSource Sources[RecordWords] = {
    {MADE(HTotal), 0},                     // HTotal
    {MADE(Width), 0},                      // HDispEnd
    {MADE(Width), 0},                      // HBlankStart
    {MADE(HSyncStart), 0},                 // HSyncStart
    {MADE(HSyncEnd), 0},                   // HSyncEnd
    {MADE(HTotal), HBlankEndBeforeTotal},  // HBlankEnd
    {MADE(VTotal), 0},                     // VTotal
    {MADE(VDispEnd), 0},                   // VDispEnd
    {MADE(VDispEnd), 0},                   // VBlankStart
    {MADE(VSyncStart), 0},                 // VSyncStart
    {MADE(VSyncEnd), 0},                   // VSyncEnd
    {MADE(VTotal), VBlankEndBeforeTotal},  // VBlankEnd
    {MADE(Width), 0},                      // Width
    {MADE(Height), 0},                     // Height
    {MADE(HSyncNegative), 0},              // HSyncNegative
    {MADE(VSyncNegative), 0},              // VSyncNegative
    {MADE(DoubleScan), 0},                 // DoubleScan
    {MADE(Interlace), 0},                  // Interlace
    {NotKept, 0},                          // ReservedFlag
    {MADE(DotClockHZ), 0},                 // DotClockHZ, low word
    {MADE(DotClockHZ) + 1, 0},             // and high word
    {NotKept, 0},                          // HorzHZ, low word
    {NotKept, 0},                          // and high word
    {NotKept, 0},                          // VertHZ, low word
    {NotKept, 0},                          // and high word
};
static_assert(offsetof(TimingRecord, DotClockHZ) == 19 * sizeof(int16_t), "the record's words");
#undef MADE

}  // namespace

void keep_made_timing(MadeTiming& made, const TimingRecord& timing) {
    made = MadeTiming{};
    auto* words = reinterpret_cast<RecordWord*>(&made);
    const auto* record = reinterpret_cast<const RecordWord*>(&timing);
    for (uint16_t i = 0; i < RecordWords; ++i)
        if (Sources[i].Word != NotKept && Sources[i].Less == 0) words[Sources[i].Word] = record[i];
}

void made_timing_record(TimingRecord& timing, const MadeTiming& made) {
    auto* record = reinterpret_cast<RecordWord*>(&timing);
    const auto* words = reinterpret_cast<const RecordWord*>(&made);
    for (uint16_t i = 0; i < RecordWords; ++i) {
        const WordSource& source = Sources[i];
        record[i] = source.Word == NotKept ? 0 : int16_t(words[source.Word] - source.Less);
    }
}
