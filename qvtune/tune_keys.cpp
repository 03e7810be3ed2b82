#include "qvtune/tune_keys.h"

namespace {

// One field of the placement moved by one step (the record is packed: its fields are
// reached through the record, not by reference).
KeyAction step(Placement& placement, int16_t Placement::*setting, int16_t by, int16_t min,
               int16_t max) {
    int16_t moved = int16_t(placement.*setting + by);
    if (moved < min || moved > max) return KeyAction::Refused;
    placement.*setting = moved;
    return KeyAction::Changed;
}

}  // namespace

KeyAction apply_tune_key(uint16_t key, Placement& s) {
    switch (key) {
    case KeyLeft: return step(s, &Placement::center_x, 1, CenterXMin, CenterXMax);
    case KeyRight: return step(s, &Placement::center_x, -1, CenterXMin, CenterXMax);
    case KeyUp: return step(s, &Placement::center_y, 1, CenterYMin, CenterYMax);
    case KeyDown: return step(s, &Placement::center_y, -1, CenterYMin, CenterYMax);
    case '1': return step(s, &Placement::HorizontalSyncDelay, 1, DelayMin, DelayMax);
    case '!': return step(s, &Placement::HorizontalSyncDelay, -1, DelayMin, DelayMax);
    case '2': return step(s, &Placement::HorizontalDispDelay, 1, DelayMin, DelayMax);
    case '@': return step(s, &Placement::HorizontalDispDelay, -1, DelayMin, DelayMax);
    case KeyPageDown: return KeyAction::NextMode;
    case KeyPageUp: return KeyAction::PreviousMode;
    case KeyEnter: return KeyAction::Accept;
    case KeyEscape: return KeyAction::Cancel;
    default: return KeyAction::Ignored;
    }
}
