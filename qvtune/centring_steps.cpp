#include "qvtune/centring_steps.h"
#include "timing/crtc_timing.h"
#include "timing/timing_check.h"

namespace {

// Far enough to take any pulse of a record to the edge of its blanking: a whole line
// of the longest the CRTC counts.
constexpr int16_t FarOffset = MaxRecordHTotal;

bool moved(SyncPlace before, SyncPlace after, SyncMove move) {
    if (move.Horizontal != 0) return (after.HSync - before.HSync) * move.Horizontal > 0;
    return (after.VSync - before.VSync) * move.Vertical > 0;
}

}  // namespace

void pulse_limits(const TimingRecord& timing, TimingRecord& earliest, TimingRecord& latest) {
    earliest = latest = timing;
    center_timing(earliest, -FarOffset, -FarOffset);
    center_timing(latest, FarOffset, FarOffset);
}

PorchRoom porch_room(const TimingRecord& centred) {
    TimingRecord earliest{}, latest{};
    pulse_limits(centred, earliest, latest);
    // The picture moves the other way from its pulses.
    return PorchRoom{
        int16_t((latest.HSyncStart - centred.HSyncStart) / CharacterPixels),
        int16_t((centred.HSyncStart - earliest.HSyncStart) / CharacterPixels),
        int16_t(latest.VSyncStart - centred.VSyncStart),
        int16_t(centred.VSyncStart - earliest.VSyncStart),
    };
}

SyncPlace centred_place(const TimingRecord& timing, int16_t center_x, int16_t center_y) {
    TimingRecord centred = timing;
    center_timing(centred, center_x, center_y);
    return SyncPlace{int16_t(centred.HSyncStart / CharacterPixels * CharacterPixels),
                     centred.VSyncStart};
}

KeyAction step_all_modes(const TimingRecord& timing, SyncMove move, Placement& s) {
    SyncPlace now = centred_place(timing, s.center_x, s.center_y);
    bool horizontal = move.Horizontal != 0;
    int16_t by = horizontal ? move.Horizontal : move.Vertical;
    int16_t min = horizontal ? CenterXMin : CenterYMin;
    int16_t max = horizontal ? CenterXMax : CenterYMax;
    int16_t Placement::*setting = horizontal ? &Placement::center_x : &Placement::center_y;
    for (Placement next = s; next.*setting + by >= min && next.*setting + by <= max;) {
        next.*setting = int16_t(next.*setting + by);
        if (moved(now, centred_place(timing, next.center_x, next.center_y), move)) {
            s = next;
            return KeyAction::Changed;
        }
    }
    return KeyAction::Refused;
}

KeyAction step_one_mode(TimingRecord& timing, SyncMove move, const Placement& s) {
    TimingRecord earliest{}, latest{};
    pulse_limits(timing, earliest, latest);
    TimingRecord next = timing;
    int16_t h = int16_t(move.Horizontal * CharacterPixels);
    next.HSyncStart = int16_t(next.HSyncStart + h);
    next.HSyncEnd = int16_t(next.HSyncEnd + h);
    next.VSyncStart = int16_t(next.VSyncStart + move.Vertical);
    next.VSyncEnd = int16_t(next.VSyncEnd + move.Vertical);
    if (next.HSyncStart < earliest.HSyncStart || next.HSyncEnd > latest.HSyncEnd ||
        next.VSyncStart < earliest.VSyncStart || next.VSyncEnd > latest.VSyncEnd)
        return KeyAction::Refused;
    if (!moved(centred_place(timing, s.center_x, s.center_y),
               centred_place(next, s.center_x, s.center_y), move))
        return KeyAction::Refused;
    timing = next;
    return KeyAction::Changed;
}
