#include "timing/crtc_counts.h"

static int16_t characters(int16_t pixels) { return int16_t(pixels / CharacterPixels); }

CrtcCounts encode_crtc_counts(const TimingRecord& timing) {
    CrtcCounts counts;
    counts.HTotal = int16_t(characters(timing.HTotal) - HTotalAddedCharacters);
    counts.HDispEnd = int16_t(characters(timing.HDispEnd) - HDispEndAddedCharacters);
    counts.HBlankStart = characters(timing.HBlankStart);
    counts.HSyncStart = characters(timing.HSyncStart);
    counts.HSyncEnd = characters(timing.HSyncEnd);
    counts.HBlankEnd = characters(timing.HBlankEnd);
    counts.VTotal = int16_t(timing.VTotal - VTotalAddedLines);
    counts.VDispEnd = int16_t(timing.VDispEnd - VDispEndAddedLines);
    counts.VBlankStart = timing.VBlankStart;
    counts.VSyncStart = timing.VSyncStart;
    counts.VSyncEnd = timing.VSyncEnd;
    counts.VBlankEnd = timing.VBlankEnd;
    return counts;
}

void decode_crtc_counts(ModeEntry& record, int16_t character_pixels) {
    record.HTotal = int16_t((record.HTotal + HTotalAddedCharacters) * character_pixels);
    record.HDispEnd = int16_t((record.HDispEnd + HDispEndAddedCharacters) * character_pixels);
    record.HBlankStart = int16_t(record.HBlankStart * character_pixels);
    record.HSyncStart = int16_t(record.HSyncStart * character_pixels);
    record.HSyncEnd = int16_t(record.HSyncEnd * character_pixels);
    record.HBlankEnd = int16_t(record.HBlankEnd * character_pixels);
    record.VTotal = int16_t(record.VTotal + VTotalAddedLines);
    record.VDispEnd = int16_t(record.VDispEnd + VDispEndAddedLines);
}
