#include "resident/dispatch.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "resident/program_state.h"
#include "resident/vbe_display.h"
#include "resident/vbe_info.h"
#include "resident/vga_mode_hook.h"

namespace {

constexpr uint16_t LastStandardModeSet = 0x0013;  // AH = 00h, AL = 00h to 13h
constexpr uint8_t ModeSet = 0x00;                 // AH

}  // namespace

uint16_t dispatch_video_call(RegisterFrame& frame)
{
    const ResidentOptions& options = program_state().Block.Options;
    if (options.Enabled == 0)
        return 0;
    uint16_t ax = frame_get(frame, Reg::AX);
    // Every branch answers 1; calling them last keeps this level's frame off the
    // private stack while the deepest branch runs.
    if (options.OwnProtectedModeInterface != 0 && ax == VbePmInterface)
        return handle_pm_interface(frame);
    if (ax == VbeControllerInfo)
        return handle_controller_info(frame);
    if (ax == VbeModeInfo)
        return handle_mode_info(frame);
    if (ax == VbeSetMode)
        return handle_set_mode(frame);
    if (ax == VbeScanLineLength)
        return handle_scan_line_length(frame);
    if (ax == VbeDisplayStart)
        return handle_display_start(frame);
    if (ax <= LastStandardModeSet)
        return handle_vga_mode_set(frame);
    if ((ax >> 8) == ModeSet)
        return handle_other_mode_set(frame);
    call_previous_video(frame);
    return 1;
}
