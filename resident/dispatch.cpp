#include "resident/dispatch.h"
#include "hw/platform.h"
#include "resident/program_state.h"

uint16_t dispatch_video_call(RegisterFrame& frame)
{
    if (program_state().Block.Options.Enabled == 0)
        return 0;
    call_previous_video(frame);
    return 1;
}
