// The VBE information functions: the controller information with the system's mode
// list (4F00h), the mode information (4F01h) and the protected-mode interface (4F0Ah).
#include "resident/vbe_info.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"

namespace {

constexpr uint8_t ReturnInterfaceTable = 0x00;  // BL

FarAddress block_field(const RegisterFrame& frame, uint16_t offset) {
    return FarAddress{uint16_t(frame.DI + offset), frame.ES};
}

}  // namespace

uint16_t handle_controller_info(RegisterFrame& frame) {
    call_previous_video(frame);
    ProgramState& state = program_state();
    // In 64 KB units: the configured size, not what the card's BIOS detected.
    far_write16(block_field(frame, offsetof(VbeInfoBlock, TotalMemory)),
                uint16_t(state.Block.Display.VideoMemoryBytes >> 16));
    build_mode_list();
    FarAddress list = far_address_of(state.ModeNumberList);
    constexpr uint16_t list_field = offsetof(VbeInfoBlock, VideoModePtr);
    far_write16(block_field(frame, list_field + offsetof(FarAddress, Offset)), list.Offset);
    far_write16(block_field(frame, list_field + offsetof(FarAddress, Segment)), list.Segment);
    return 1;
}

uint16_t handle_mode_info(RegisterFrame& frame) {
    uint16_t mode = frame.CX & VbeModeNumberMask;
    if (lookup_mode(mode, frame) == NoMode) {
        frame.AX = VbeFailure;
        return 1;
    }
    FarAddress caller_buffer{frame.DI, frame.ES};
    copy_far(caller_buffer, far_address_of(&program_state().ModeInfoBuffer), sizeof(ModeInfoBlock));
    frame.AX = VbeSuccess;
    return 1;
}

uint16_t handle_pm_interface(RegisterFrame& frame) {
    if (frame.BL != ReturnInterfaceTable) {
        frame.AX = VbeFailure;
        return 1;
    }
    frame.DI = pm_interface_offset();
    frame.ES = pm_interface_segment();
    frame.CX = pm_interface_length();
    frame.AX = VbeSuccess;
    return 1;
}

void build_mode_list() {
    ProgramState& state = program_state();
    const ModeEntry* slots = state.Block.Modes.Slot;
    uint16_t count = 0;
    for (uint16_t i = mode_list_base(); i < ModeSlots && slots[i].ModeNumber != NoMode; ++i)
        state.ModeNumberList[count++] = slots[i].ModeNumber;
    state.ModeNumberList[count] = NoMode;
}
