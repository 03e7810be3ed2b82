#include "qvtune/width_steps.h"
#include "qvtune/centring_steps.h"
#include "resident/program_state.h"
#include "timing/frequency.h"
#include "timing/timing_check.h"

namespace {

constexpr int32_t Percent = 100;

// value * to / from, rounded to nearest, for a positive value and line totals the
// CRTC counts: every product fits 32 bits, as the DOS build divides.
int32_t scaled(int32_t value, int16_t to, int16_t from) {
    return value / from * to + (value % from * to + from / 2) / from;
}

// Where original's pulse starts on a line of total pixels, in whole characters: as far
// from the picture's centre in time, at a clock that keeps the line rate. Twice the
// distance times the original total, then characters of 8 pixels, rounded.
int16_t pulse_start(const TimingRecord& original, int16_t total) {
    int32_t doubled = (int32_t(original.HSyncStart) * 2 - original.HDispEnd) * total +
                      int32_t(original.HDispEnd) * original.HTotal;
    int32_t unit = int32_t(2) * original.HTotal * CharacterPixels;
    return int16_t((doubled + unit / 2) / unit * CharacterPixels);
}

}  // namespace

KeyAction step_width(TimingRecord& timing, const TimingRecord& original, int16_t wider,
                     const MonitorRange* monitor) {
    int16_t to = int16_t(timing.HTotal - wider * CharacterPixels);
    if (original.HTotal <= 0 || to < MinRecordHTotal || to > MaxRecordHTotal)
        return KeyAction::Refused;
    TimingRecord next = timing;
    next.HTotal = to;
    next.DotClockHZ = scaled(original.DotClockHZ, to, original.HTotal);
    int16_t moved = int16_t(timing.HSyncStart - pulse_start(original, timing.HTotal));
    // The pulse as long in time, in whole characters.
    int32_t unit = int32_t(original.HTotal) * CharacterPixels;
    int32_t length = (int32_t(original.HSyncEnd - original.HSyncStart) * to + unit / 2) / unit;
    next.HSyncStart = int16_t(pulse_start(original, to) + moved);
    next.HSyncEnd = int16_t(next.HSyncStart + (length < 1 ? 1 : length) * CharacterPixels);
    if (next.HBlankStart > next.HSyncStart) next.HBlankStart = next.HSyncStart;
    next.HBlankEnd = int16_t(to - (original.HTotal - original.HBlankEnd));
    if (next.HBlankEnd < next.HSyncEnd) next.HBlankEnd = next.HSyncEnd;
    next.HorzHZ = horizontal_frequency(next.DotClockHZ, next.HTotal);
    next.VertHZ = vertical_frequency(next.DotClockHZ, next.HTotal, next.VTotal, next.Interlace);
    // Near the end of the steps the rounded pulse may overhang the blanking by a
    // character: it moves back in, and only a blanking too short to hold it ends them.
    TimingRecord earliest{}, latest{};
    pulse_limits(next, earliest, latest);
    int16_t in = next.HSyncEnd > latest.HSyncEnd ? int16_t(latest.HSyncEnd - next.HSyncEnd) : 0;
    if (next.HSyncStart < earliest.HSyncStart) in = int16_t(earliest.HSyncStart - next.HSyncStart);
    next.HSyncStart = int16_t(next.HSyncStart + in);
    next.HSyncEnd = int16_t(next.HSyncEnd + in);
    if (next.HSyncStart < earliest.HSyncStart || next.HSyncEnd > latest.HSyncEnd)
        return KeyAction::Refused;
    // Interlaced frames counted as the resident copy sends them (its -t).
    uint16_t card_fields = program_state().Block.Options.TrueInterlace;
    if (check_timing(next, monitor, card_fields).Fault != TimingFault::None)
        return KeyAction::Refused;
    timing = next;
    return KeyAction::Changed;
}

int16_t width_percent(const TimingRecord& timing) {
    if (timing.HTotal <= 0) return 0;
    return int16_t((int32_t(timing.HDispEnd) * Percent + timing.HTotal / 2) / timing.HTotal);
}
