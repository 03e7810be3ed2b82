#include "hw/platform.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/vbe.h"
#include "resident/video_service.h"

uint16_t handle_mode_info(RegisterFrame& frame)
{
    uint16_t mode = frame_get(frame, Reg::CX) & VbeModeNumberMask;
    if (lookup_mode(mode, frame) == NoMode) {
        frame_set(frame, Reg::AX, VbeFailure);
        return 1;
    }
    FarAddress caller_buffer{frame_get(frame, Reg::DI), frame_get(frame, Reg::ES)};
    copy_far(caller_buffer, far_address_of(program_state().ModeInfoBuffer), ModeInfoBlockSize);
    frame_set(frame, Reg::AX, VbeSuccess);
    return 1;
}
