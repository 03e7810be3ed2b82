#include "resident/dispatch.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "resident/program_state.h"
#include "resident/taken_calls.h"
#include "resident/vbe_display.h"
#include "resident/vbe_info.h"
#include "resident/vga_mode_hook.h"

namespace {

constexpr uint16_t vbe_bit(uint16_t function) { return uint16_t(1u << (function & 0xFF)); }
static_assert(VBE_TAKEN_FUNCTIONS ==
                  (vbe_bit(VbeControllerInfo) | vbe_bit(VbeModeInfo) | vbe_bit(VbeSetMode) |
                   vbe_bit(VbeCurrentMode) | vbe_bit(VbeScanLineLength) |
                   vbe_bit(VbeDisplayStart)),
              "the entry takes the VBE functions that the dispatcher answers");
static_assert((VbeControllerInfo >> 8) == VBE_FUNCTION_GROUP &&
                  (VbePmInterface & 0xFF) == VBE_PM_INTERFACE_FUNCTION,
              "the VBE function numbers");
static_assert((VbeDisplayStart & 0xFF) <= VBE_TAKEN_FUNCTIONS_LAST,
              "the taken functions fit the mask");
static_assert((LastVgaMode >> 8) == MODE_SET_FUNCTION,
              "the standard mode sets are mode sets");

}  // namespace

bool video_call_taken(const ResidentOptions& options, const RegisterFrame& frame) {
    if (options.Enabled == 0) return false;
    if (frame.AH == MODE_SET_FUNCTION) return true;
    if (frame.AH != VBE_FUNCTION_GROUP) return false;
    uint8_t function = frame.AL;
    if (function == VBE_PM_INTERFACE_FUNCTION) return options.OwnProtectedModeInterface != 0;
    return function <= VBE_TAKEN_FUNCTIONS_LAST && (VBE_TAKEN_FUNCTIONS >> function & 1) != 0;
}

uint16_t dispatch_video_call(RegisterFrame& frame) {
    if (!video_call_taken(program_state().Block.Options, frame)) return 0;
    uint16_t ax = frame.AX;
    // Every branch answers 1; calling them last keeps this level's frame off the
    // private stack while the deepest branch runs.
    if (ax == VbePmInterface) return handle_pm_interface(frame);
    if (ax == VbeControllerInfo) return handle_controller_info(frame);
    if (ax == VbeModeInfo) return handle_mode_info(frame);
    if (ax == VbeSetMode) return handle_set_mode(frame);
    if (ax == VbeCurrentMode) return handle_current_mode(frame);
    if (ax == VbeScanLineLength) return handle_scan_line_length(frame);
    if (ax == VbeDisplayStart) return handle_display_start(frame);
    return handle_vga_mode_set(frame);
}
