// What every mode set that the card's BIOS carried out leaves behind it, whichever
// service made it: the state that belonged to the mode before.
#pragma once
#include <cstdint>

// For a mode set that the card's BIOS carries out (the VGA hook's before the BIOS
// starts, as AH = 00h has no refusal; a VBE set's once the BIOS has accepted it): the
// Mode X countdown of an earlier mode 13h set ends (it would re-time the new mode from
// its registers), vbe_mode becomes the VBE mode in effect (NoVbeModeInEffect for any
// mode but one of the system's own 4F02h sets), the card's interlaced fields are turned
// off, the desktop stride counts as not doubled and no text screen is re-timed. A mode
// 13h set restarts the countdown, an interlaced re-timing turns the fields or the
// doubling on again, a re-timed text mode keeps its lines.
void reset_for_new_mode(uint16_t vbe_mode);
