#include "hw/platform.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/vbe.h"
#include "resident/video_service.h"

namespace {

FarAddress block_field(const RegisterFrame& frame, uint16_t offset)
{
    return FarAddress{uint16_t(frame_get(frame, Reg::DI) + offset), frame_get(frame, Reg::ES)};
}

}  // namespace

uint16_t handle_controller_info(RegisterFrame& frame)
{
    call_previous_video(frame);
    ProgramState& state = program_state();
    // In 64 KB units: the configured size, not what the card's BIOS detected.
    far_write16(block_field(frame, VbeInfoTotalMemory),
                uint16_t(state.Block.Display.VideoMemoryBytes >> 16));
    build_mode_list();
    FarAddress list = far_address_of(state.ModeNumberList);
    far_write16(block_field(frame, VbeInfoVideoModePtr), list.Offset);
    far_write16(block_field(frame, VbeInfoVideoModePtr + 2), list.Segment);
    return 1;
}
