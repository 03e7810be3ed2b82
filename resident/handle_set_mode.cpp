#include "hw/platform.h"
#include "hw/voodoo.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/vbe.h"
#include "resident/video_service.h"
#include "timing/retime.h"

uint16_t handle_set_mode(RegisterFrame& frame)
{
    uint16_t request = frame_get(frame, Reg::BX);
    uint16_t mode = request & VbeModeNumberMask;
    uint16_t real = lookup_mode(mode, frame);
    if (real == NoMode) {
        frame_set(frame, Reg::AX, VbeFailure);
        return 1;
    }
    // The card's BIOS sets the real mode with the caller's request flags (linear
    // frame buffer, keep video memory, ...).
    frame_set(frame, Reg::BX, uint16_t((request & VbeModeFlagMask) | (real & VbeModeNumberMask)));
    frame_set(frame, Reg::AX, VbeSetMode);
    call_previous_video(frame);
    if (frame_get(frame, Reg::AX) != VbeSuccess)
        return 1;

    ResidentBlock& block = program_state().Block;
    const uint8_t* info = program_state().ModeInfoBuffer;
    uint16_t width = block_get16(info, ModeInfoXResolution);
    uint16_t height = block_get16(info, ModeInfoYResolution);
    if (mode >= FirstAddedMode) {
        const ResidentOptions& options = block.Options;
        retime_vbe_mode(int16_t(width), int16_t(height), options.center_x, options.center_y,
                        options.HorizontalSyncDelay, options.HorizontalDispDelay);
    } else {
        // The BIOS's own timing is not interlaced: the stride goes in as it is.
        voodoo_mark_stride_doubled(0);
    }
    DisplayState& display = block.Display;
    uint16_t bpp = info[ModeInfoBitsPerPixel];
    display.BitsPerPixel = bpp == 15 ? 16 : bpp;
    display.BytesPerScanLine = uint16_t((width / 8) * display.BitsPerPixel);
    display.PixelsPerScanLine = width;
    voodoo_set_desktop_stride(display.BytesPerScanLine);
    display.MaxScanLines = max_scan_lines(display);
    return 1;
}
