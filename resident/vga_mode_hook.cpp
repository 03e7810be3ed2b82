// The standard VGA mode hook: after the card's BIOS has set a mode 00h to 13h, the
// mode is re-timed for the 15 kHz monitor, mode 13h a few timer ticks later.
#include "resident/vga_mode_hook.h"
#include "hw/platform.h"
#include "hw/vga_registers.h"
#include "hw/video_bios.h"
#include "hw/voodoo.h"
#include "resident/mode_set_reset.h"
#include "resident/program_state.h"
#include "resident/sync_guard.h"
#include "resident/text_rows.h"
#include "timing/retime.h"
#include "timing/vga_pictures.h"

namespace {

// DOS reports a DBCS system by a lead-byte table that holds at least one range. A
// table pointer DOS never filled in is no table.
bool dbcs_system(const ProgramState& state) {
    return state.DbcsQueryStatus == 0 && !far_is_null(state.DbcsLeadTable) &&
           far_read16(state.DbcsLeadTable) != 0;
}

// On a DBCS system with the option on, text mode 3 becomes a graphics picture.
constexpr uint16_t DbcsTextModeNumber = 0x03;

// What the hook makes of the standard mode the BIOS has just set.
void retime_standard_mode(RegisterFrame& frame, uint16_t mode) {
    ProgramState& state = program_state();
    const ResidentOptions& o = state.Block.Options;
    // Modes past 13h are the BIOS's alone.
    if (o.VgaHookEnabled == 0 || mode > LastVgaMode) return;
    if (mode == ModeXBase) {
        // The BIOS's mode 13h runs at 31.5 kHz: it gets its 15 kHz timing at once.
        retime_mode_13h(state.Mode13h, o.Picture);
        // Programs often turn mode 13h into a Mode X variant right after the mode set:
        // the timer hook re-times from what they made of it a few ticks later.
        if (o.ModeXWaitTime != 0) state.Block.ModeXCountdown = 1;
        return;
    }
    uint8_t retiming = VgaRetimings[mode];
    if (retiming == NotRetimed) return;
    if (mode == DbcsTextModeNumber && o.DbcsTextMode != 0 && dbcs_system(state)) {
        retime_vga_picture(DbcsTextPicture.Width, DbcsTextPicture.Height, o.Picture, 0);
        set_character_height(1);
    } else if (retiming & Graphics) {
        retime_vga_mode(uint8_t(retiming & RecordMask), o.Picture);
        set_character_height((retiming & TwoLineRows) ? 2 : 1);
    } else {
        // Text modes re-timed for 200 lines need the 8-line character set to fill them.
        show_text_mode(frame);
    }
}

}  // namespace

uint16_t handle_vga_mode_set(RegisterFrame& frame) {
    // AL bit 7 keeps the display memory: the BIOS gets it, the re-timing ignores it.
    uint16_t mode = frame.AL & VideoModeNumberMask;
    // AH = 00h has no refusal: what the mode before left goes before the BIOS starts on
    // this one, so that a Mode X re-timing still due cannot re-time it in between.
    reset_for_new_mode(NoVbeModeInEffect);
    call_previous_video(frame);
    retime_standard_mode(frame, mode);
    // Whatever timing the mode set left, the BIOS's or the hook's, is the system's own.
    sync_guard_seen();
    return 1;
}
