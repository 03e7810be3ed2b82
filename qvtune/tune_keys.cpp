#include "qvtune/tune_keys.h"
#include "resident/resident_block.h"

namespace {

KeyAction step(int16_t& setting, int16_t by, int16_t min, int16_t max) {
    int16_t moved = int16_t(setting + by);
    if (moved < min || moved > max) return KeyAction::Refused;
    setting = moved;
    return KeyAction::Changed;
}

}  // namespace

KeyAction apply_tune_key(uint16_t key, TuneSettings& s) {
    switch (key) {
    case KeyLeft: return step(s.CenterX, 1, CenterXMin, CenterXMax);
    case KeyRight: return step(s.CenterX, -1, CenterXMin, CenterXMax);
    case KeyUp: return step(s.CenterY, 1, CenterYMin, CenterYMax);
    case KeyDown: return step(s.CenterY, -1, CenterYMin, CenterYMax);
    case '1': return step(s.SyncDelay, 1, DelayMin, DelayMax);
    case '!': return step(s.SyncDelay, -1, DelayMin, DelayMax);
    case '2': return step(s.DispDelay, 1, DelayMin, DelayMax);
    case '@': return step(s.DispDelay, -1, DelayMin, DelayMax);
    case KeyPageDown: return KeyAction::NextMode;
    case KeyPageUp: return KeyAction::PreviousMode;
    case KeyEnter: return KeyAction::Accept;
    case KeyEscape: return KeyAction::Cancel;
    default: return KeyAction::Ignored;
    }
}
