#include "hw/voodoo.h"
#include "resident/program_state.h"
#include "resident/vbe.h"
#include "resident/video_service.h"

namespace {

constexpr uint8_t SetStart = 0x00;
constexpr uint8_t GetStart = 0x01;
constexpr uint8_t SetStartAtRetrace = 0x80;

}  // namespace

uint16_t handle_display_start(RegisterFrame& frame)
{
    const DisplayState& display = program_state().Block.Display;
    uint8_t subfunction = uint8_t(frame_get(frame, Reg::BX));
    if (subfunction == SetStart || subfunction == SetStartAtRetrace) {
        uint32_t start = uint32_t(frame_get(frame, Reg::DX)) * display.BytesPerScanLine +
                         pixels_to_bytes(frame_get(frame, Reg::CX), display.BitsPerPixel);
        voodoo_set_display_start(start);
        if (subfunction == SetStartAtRetrace)
            wait_vertical_retrace();
        frame_set(frame, Reg::AX, VbeSuccess);
        return 1;
    }
    // A start address splits into line and pixel only with a known line geometry.
    if (subfunction != GetStart || display.BitsPerPixel == 0 || display.BytesPerScanLine == 0) {
        frame_set(frame, Reg::AX, VbeFailure);
        return 1;
    }
    uint32_t start = voodoo_get_display_start();
    frame_set(frame, Reg::DX, uint16_t(start / display.BytesPerScanLine));
    frame_set(frame, Reg::CX, bytes_to_pixels(uint16_t(start % display.BytesPerScanLine),
                                              display.BitsPerPixel));
    frame_set(frame, Reg::AX, VbeSuccess);
    return 1;
}
