#include "resident/mode_set_reset.h"
#include "hw/voodoo.h"
#include "resident/program_state.h"

void reset_for_new_mode(uint16_t vbe_mode) {
    ProgramState& state = program_state();
    state.Block.ModeXCountdown = 0;
    state.VbeModeInEffect = vbe_mode;
    state.TextLines = 0;
    // The VGA core and the BIOS's own modes scan whole frames: the fields of an
    // interlaced mode before would scan this one.
    voodoo_set_interlace(0);
    // The stride of the BIOS's mode is its own, one line: a doubling for the mode
    // before no longer applies.
    voodoo_mark_stride_doubled(0);
}
