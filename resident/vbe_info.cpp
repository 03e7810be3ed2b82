// The VBE information functions: the controller information with the system's mode
// list (4F00h), the mode information (4F01h) and the protected-mode interface (4F0Ah).
#include "resident/vbe_info.h"
#include "hw/far_record.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "resident/dispatch.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/standard_vbe_modes.h"

namespace {

constexpr uint8_t ReturnInterfaceTable = 0x00;  // BL

}  // namespace

uint16_t handle_controller_info(RegisterFrame& frame) {
    call_previous_video(frame);
    ProgramState& state = program_state();
    FarAddress block{frame.DI, frame.ES};
    // In 64 KB units: the configured size, not what the card's BIOS detected.
    far_set(FAR_FIELD(block, VbeInfoBlock, TotalMemory),
            uint16_t(state.Block.Display.VideoMemoryBytes >> 16));
    build_mode_list();
    far_set(FAR_FIELD(block, VbeInfoBlock, VideoModePtr), far_address_of(state.ModeNumberList));
    return 1;
}

uint16_t handle_mode_info(RegisterFrame& frame) {
    uint16_t mode = offered_mode(frame.CX & VbeModeNumberMask);
    if (lookup_mode(mode, frame) == NoMode) return answer_vbe_failure(frame);
    FarAddress caller_buffer{frame.DI, frame.ES};
    copy_far(caller_buffer, far_address_of(&program_state().ModeInfoBuffer), sizeof(ModeInfoBlock));
    frame.AX = VbeSuccess;
    return 1;
}

uint16_t handle_pm_interface(RegisterFrame& frame) {
    if (frame.BL != ReturnInterfaceTable) return answer_vbe_failure(frame);
    frame.DI = pm_interface_offset();
    frame.ES = pm_interface_segment();
    frame.CX = pm_interface_length();
    frame.AX = VbeSuccess;
    return 1;
}

void build_mode_list() {
    ProgramState& state = program_state();
    const ModeEntry* slots = state.Block.Modes.Slot;
    uint16_t* list = state.ModeNumberList;
    for (uint16_t i = mode_list_base(); i < ModeSlots && slots[i].ModeNumber != NoMode; ++i)
        if (!mode_withheld(slots[i])) *list++ = slots[i].ModeNumber;
    *list_standard_numbers(list) = NoMode;
}
