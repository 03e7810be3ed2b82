// The standard VGA mode hook: after the card's BIOS has set a mode 00h to 13h, the
// mode is re-timed for the 15 kHz monitor, mode 13h a few timer ticks later.
#include "resident/vga_mode_hook.h"
#include "hw/platform.h"
#include "hw/vga_registers.h"
#include "hw/video_bios.h"
#include "hw/voodoo.h"
#include "resident/program_state.h"
#include "timing/retime.h"

namespace {

// Mode 13h, the last of the VGA's modes, is what programs make Mode X of.
constexpr uint16_t ModeXBase = LastVgaMode;

// DOS reports a DBCS system by a lead-byte table that holds at least one range. A
// table pointer DOS never filled in is no table.
bool dbcs_system(const ProgramState& state) {
    return state.DbcsQueryStatus == 0 && !far_is_null(state.DbcsLeadTable) &&
           far_read16(state.DbcsLeadTable) != 0;
}

// The ROM's 8x8 character set into font block 0, for the caller's mode set.
void load_8x8_font(RegisterFrame& frame) {
    uint16_t ax = frame.AX;
    uint16_t bx = frame.BX;
    frame.AX = VideoLoadRomFont8x8;
    frame.BX = 0;
    call_previous_video(frame);
    frame.AX = ax;
    frame.BX = bx;
}

// How the hook re-times each standard mode below 13h, by its number: one of the text
// re-timings, or the picture size of a graphics one and the scan lines per character
// row it keeps (two in the CGA graphics modes, one in the others).
enum ModeRetiming : uint8_t {
    NotRetimed,
    Text40,
    Text80,
    Graphics = 0x80,
    Picture320x200 = Graphics,
    Picture640x200,
    Picture640x480,
    Picture640x476,
    PictureMask = 0x03,
    TwoLineRows = 0x40,
};

struct PictureSize {
    int16_t Width, Height;
};
constexpr PictureSize PictureSizes[] = {{320, 200}, {640, 200}, {640, 480}, {640, 476}};

constexpr uint8_t Retimings[ModeXBase] = {
    Text40, Text40, Text80, Text80,                                        // 00h to 03h
    Picture320x200 | TwoLineRows, Picture320x200 | TwoLineRows,            // 04h, 05h
    Picture640x200 | TwoLineRows, Text80,                                  // 06h, 07h
    NotRetimed, NotRetimed, NotRetimed, NotRetimed, NotRetimed,            // 08h to 0Ch: no VGA modes
    Picture320x200, Picture640x200,                                        // 0Dh, 0Eh
    Picture640x480, Picture640x480, Picture640x480, Picture640x480,        // 0Fh to 12h
};

// On a DBCS system with the option on, text mode 3 becomes a 640x476 picture.
constexpr uint16_t DbcsTextModeNumber = 0x03;

}  // namespace

void end_mode_x_countdown() { program_state().Block.ModeXCountdown = 0; }

uint16_t handle_vga_mode_set(RegisterFrame& frame) {
    ProgramState& state = program_state();
    // AL bit 7 keeps the display memory: the BIOS gets it, the re-timing ignores it.
    uint16_t mode = frame.AL & VideoModeNumberMask;
    // A Mode X re-timing still due would re-time the new mode from its registers; the
    // hook off or not, it is cancelled before the BIOS starts on the new mode. A mode
    // 13h set restarts it below.
    if (mode != ModeXBase) end_mode_x_countdown();
    state.VbeModeInEffect = NoVbeModeInEffect;
    // The VGA core and the BIOS's own modes scan whole frames: the card's interlaced
    // fields of a VBE mode before would scan this one.
    voodoo_set_interlace(0);
    call_previous_video(frame);
    const ResidentOptions& o = state.Block.Options;
    // Modes past 13h are the BIOS's alone.
    if (o.VgaHookEnabled == 0 || mode > LastVgaMode) return 1;
    if (mode == ModeXBase) {
        // The BIOS's mode 13h runs at 31.5 kHz: it gets its 15 kHz timing at once.
        retime_mode_13h(state.Mode13h, o.Picture);
        // Programs often turn mode 13h into a Mode X variant right after the mode set:
        // the timer hook re-times from what they made of it a few ticks later.
        if (o.ModeXWaitTime != 0) state.Block.ModeXCountdown = 1;
        return 1;
    }
    uint8_t retiming = Retimings[mode];
    if (mode == DbcsTextModeNumber && o.DbcsTextMode != 0 && dbcs_system(state))
        retiming = Picture640x476;
    if (retiming & Graphics) {
        const PictureSize& size = PictureSizes[retiming & PictureMask];
        retime_vga_graphics(size.Width, size.Height, o.Picture);
        set_character_height((retiming & TwoLineRows) ? 2 : 1);
    } else if (retiming != NotRetimed) {
        // Text modes re-timed for 200 lines need the 8-line character set to fill them.
        if (retiming == Text40)
            retime_text40(o.Picture);
        else
            retime_text80(o.Picture);
        load_8x8_font(frame);
    }
    return 1;
}
