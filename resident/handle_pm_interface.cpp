#include "resident/pm_interface.h"
#include "resident/vbe.h"
#include "resident/video_service.h"

namespace {

constexpr uint8_t ReturnInterfaceTable = 0x00;  // BL

}  // namespace

uint16_t handle_pm_interface(RegisterFrame& frame)
{
    if (uint8_t(frame_get(frame, Reg::BX)) != ReturnInterfaceTable) {
        frame_set(frame, Reg::AX, VbeFailure);
        return 1;
    }
    frame_set(frame, Reg::DI, pm_interface_offset());
    frame_set(frame, Reg::ES, pm_interface_segment());
    frame_set(frame, Reg::CX, pm_interface_length());
    frame_set(frame, Reg::AX, VbeSuccess);
    return 1;
}
