#include "resident/dispatch.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "resident/program_state.h"
#include "resident/taken_calls.h"
#include "resident/text_rows.h"
#include "resident/vbe_display.h"
#include "resident/vbe_info.h"
#include "resident/vga_mode_hook.h"

namespace {

// The branches of the VBE functions taken whatever the options say, by AL from 00h to
// 07h; a null entry is a function the service passes on.
using Branch = uint16_t (*)(RegisterFrame&);
constexpr uint8_t VbeBranchCount = 8;
constexpr Branch VbeBranches[VbeBranchCount] = {
    handle_controller_info, handle_mode_info,        handle_set_mode,     handle_current_mode,
    nullptr,                nullptr,                 handle_scan_line_length, handle_display_start,
};

// The mask the entry reads, from the branches; no function past 07h is in it.
constexpr uint16_t taken_mask() {
    uint16_t mask = 0;
    for (uint8_t function = 0; function < VbeBranchCount; ++function)
        if (VbeBranches[function] != nullptr) mask = uint16_t(mask | 1u << function);
    return mask;
}
static_assert(VBE_TAKEN_FUNCTIONS == taken_mask(),
              "the entry takes the VBE functions that the dispatcher answers");
static_assert(VbeCurrentMode - VbeControllerInfo == 3 && VbeDisplayStart - VbeControllerInfo == 7,
              "the branches by function number");
static_assert((VbeControllerInfo >> 8) == VBE_FUNCTION_GROUP &&
                  (VbePmInterface & 0xFF) == VBE_PM_INTERFACE_FUNCTION,
              "the VBE function numbers");
static_assert((LastVgaMode >> 8) == MODE_SET_FUNCTION,
              "the standard mode sets are mode sets");

}  // namespace

bool video_call_taken(const ResidentOptions& options, const RegisterFrame& frame) {
    if (options.Enabled == 0) return false;
    if (frame.AH == MODE_SET_FUNCTION || frame.AH == CHARACTER_GENERATOR_FUNCTION) return true;
    if (frame.AH != VBE_FUNCTION_GROUP) return false;
    uint8_t function = frame.AL;
    if (function == VBE_PM_INTERFACE_FUNCTION) return options.OwnProtectedModeInterface != 0;
    return function <= VBE_TAKEN_FUNCTIONS_LAST && (VBE_TAKEN_FUNCTIONS >> function & 1) != 0;
}

uint16_t dispatch_video_call(RegisterFrame& frame) {
    // Every branch answers 1; calling them last keeps this level's frame off the
    // private stack while the deepest branch runs.
    if (frame.AH == MODE_SET_FUNCTION) return handle_vga_mode_set(frame);
    if (frame.AH == CHARACTER_GENERATOR_FUNCTION) return handle_character_generator(frame);
    if (frame.AL == VBE_PM_INTERFACE_FUNCTION) return handle_pm_interface(frame);
    return VbeBranches[frame.AL](frame);
}
