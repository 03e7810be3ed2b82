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

KeyAction arrow(SyncMove& move, int16_t horizontal, int16_t vertical) {
    move = SyncMove{horizontal, vertical, 0};
    return KeyAction::Move;
}

KeyAction width(SyncMove& move, int16_t wider) {
    move = SyncMove{0, 0, wider};
    return KeyAction::Move;
}

}  // namespace

KeyAction apply_tune_key(uint16_t key, Placement& s, SyncMove& move) {
    switch (key) {
    case KeyLeft: return arrow(move, 1, 0);
    case KeyRight: return arrow(move, -1, 0);
    case KeyUp: return arrow(move, 0, 1);
    case KeyDown: return arrow(move, 0, -1);
    case '+': return width(move, 1);
    case '-': return width(move, -1);
    case '1':
    case KeyF1: return step(s, &Placement::HorizontalSyncDelay, 1, DelayMin, DelayMax);
    case '!':
    case KeyF2: return step(s, &Placement::HorizontalSyncDelay, -1, DelayMin, DelayMax);
    case '2':
    case KeyF3: return step(s, &Placement::HorizontalDispDelay, 1, DelayMin, DelayMax);
    case '@':
    case KeyF4: return step(s, &Placement::HorizontalDispDelay, -1, DelayMin, DelayMax);
    case 'm':
    case 'M': return KeyAction::SwitchScope;
    case KeyPageDown: return KeyAction::NextMode;
    case KeyPageUp: return KeyAction::PreviousMode;
    case 's':
    case 'S': return KeyAction::Save;
    case KeyEnter: return KeyAction::Accept;
    case KeyEscape: return KeyAction::Cancel;
    default: return KeyAction::Ignored;
    }
}
