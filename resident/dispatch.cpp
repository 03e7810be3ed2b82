#include "resident/dispatch.h"
#include "hw/platform.h"
#include "resident/program_state.h"
#include "resident/vbe.h"
#include "resident/video_service.h"

namespace {

constexpr uint16_t LastStandardModeSet = 0x0013;  // AH = 00h, AL = 00h to 13h

}  // namespace

uint16_t dispatch_video_call(RegisterFrame& frame)
{
    const ResidentOptions& options = program_state().Block.Options;
    if (options.Enabled == 0)
        return 0;
    uint16_t ax = frame_get(frame, Reg::AX);
    if (options.OwnProtectedModeInterface != 0 && ax == VbePmInterface)
        handle_pm_interface(frame);
    else if (ax == VbeControllerInfo)
        handle_controller_info(frame);
    else if (ax == VbeModeInfo)
        handle_mode_info(frame);
    else if (ax == VbeSetMode)
        handle_set_mode(frame);
    else if (ax == VbeScanLineLength)
        handle_scan_line_length(frame);
    else if (ax == VbeDisplayStart)
        handle_display_start(frame);
    else if (ax <= LastStandardModeSet)
        handle_vga_mode_set(frame);
    else
        call_previous_video(frame);
    return 1;
}
