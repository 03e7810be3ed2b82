// The standard VGA mode hook: after the card's BIOS has set a mode 00h to 13h, the
// mode is re-timed for the 15 kHz monitor, mode 13h a few timer ticks later.
#include "resident/vga_mode_hook.h"
#include "hw/platform.h"
#include "hw/vga_registers.h"
#include "hw/video_bios.h"
#include "resident/program_state.h"
#include "timing/retime.h"

namespace {

constexpr uint16_t ModeXBase = 0x13;

// DOS reports a DBCS system by a lead-byte table that holds at least one range. A
// table pointer DOS never filled in is no table.
bool dbcs_system(const ProgramState& state) {
    return state.DbcsQueryStatus == 0 && !far_is_null(state.DbcsLeadTable) &&
           far_read16(state.DbcsLeadTable) != 0;
}

// Text modes re-timed for 200 lines need the 8-line character set to fill them.
void load_8x8_font(RegisterFrame& frame) {
    uint16_t ax = frame.AX;
    uint16_t bx = frame.BX;
    frame.AX = VideoLoadRomFont8x8;
    frame.BX = 0;
    call_previous_video(frame);
    frame.AX = ax;
    frame.BX = bx;
}

void retime_graphics(const ResidentOptions& o, int16_t width, int16_t height,
                     uint16_t character_height) {
    retime_vga_graphics(width, height, o.Picture);
    set_character_height(character_height);
}

void retime_text(RegisterFrame& frame, const ResidentOptions& o, bool forty_columns) {
    if (forty_columns)
        retime_text40(o.Picture);
    else
        retime_text80(o.Picture);
    load_8x8_font(frame);
}

}  // namespace

void end_mode_x_countdown() { program_state().Block.ModeXCountdown = 0; }

uint16_t handle_vga_mode_set(RegisterFrame& frame) {
    ProgramState& state = program_state();
    uint16_t mode = frame.AX;
    // A Mode X re-timing still due would re-time the new mode from its registers; the
    // hook off or not, it is cancelled before the BIOS starts on the new mode.
    if (mode != ModeXBase) end_mode_x_countdown();
    call_previous_video(frame);
    const ResidentOptions& o = state.Block.Options;
    if (o.VgaHookEnabled == 0) return 1;
    switch (mode) {
    case 0x00:
    case 0x01: retime_text(frame, o, true); break;
    case 0x03:
        if (o.DbcsTextMode != 0 && dbcs_system(state))
            retime_graphics(o, 640, 476, 1);
        else
            retime_text(frame, o, false);
        break;
    case 0x02:
    case 0x07: retime_text(frame, o, false); break;
    case 0x04:
    case 0x05: retime_graphics(o, 320, 200, 2); break;
    case 0x06: retime_graphics(o, 640, 200, 2); break;
    case 0x0D: retime_graphics(o, 320, 200, 1); break;
    case 0x0E: retime_graphics(o, 640, 200, 1); break;
    case 0x0F:
    case 0x10:
    case 0x11:
    case 0x12: retime_graphics(o, 640, 480, 1); break;
    case ModeXBase:
        if (o.ModeXWaitTime != 0) {
            // Programs often turn mode 13h into a Mode X variant right after the mode
            // set: the timer hook re-times from the registers a few ticks later.
            state.Block.ModeXCountdown = 1;
        } else {
            set_character_height(1);
            retime_vga_graphics(640, 200, o.Picture);
        }
        break;
    default:  // 08h to 0Ch: no VGA modes, left as the BIOS set them
        break;
    }
    return 1;
}

uint16_t handle_other_mode_set(RegisterFrame& frame) {
    if ((frame.AX & VideoModeNumberMask) != ModeXBase) end_mode_x_countdown();
    call_previous_video(frame);
    return 1;
}
