#include "hw/voodoo.h"
#include "resident/program_state.h"
#include "resident/vbe.h"
#include "resident/video_service.h"

namespace {

constexpr uint8_t SetInPixels = 0x00;
constexpr uint8_t GetLength = 0x01;
constexpr uint8_t SetInBytes = 0x02;
constexpr uint8_t GetMaximum = 0x03;

void report_length(RegisterFrame& frame, const DisplayState& display)
{
    frame_set(frame, Reg::BX, display.BytesPerScanLine);
    frame_set(frame, Reg::CX, display.PixelsPerScanLine);
    frame_set(frame, Reg::DX, display.MaxScanLines);
    frame_set(frame, Reg::AX, VbeSuccess);
}

}  // namespace

uint16_t handle_scan_line_length(RegisterFrame& frame)
{
    DisplayState& display = program_state().Block.Display;
    uint8_t subfunction = uint8_t(frame_get(frame, Reg::BX));
    if (subfunction == GetLength) {
        report_length(frame, display);
        return 1;
    }
    // Without a depth and a line length from an earlier mode set there is nothing to
    // convert with.
    bool geometry_known = display.BitsPerPixel != 0 && display.BytesPerScanLine != 0;
    if (!geometry_known || (subfunction != SetInPixels && subfunction != SetInBytes &&
                            subfunction != GetMaximum)) {
        frame_set(frame, Reg::AX, VbeFailure);
        return 1;
    }
    if (subfunction == GetMaximum) {
        uint16_t maximum = voodoo_max_desktop_stride();
        frame_set(frame, Reg::CX, bytes_to_pixels(maximum, display.BitsPerPixel));
        frame_set(frame, Reg::BX, maximum);
        frame_set(frame, Reg::AX, VbeSuccess);
        return 1;
    }
    uint16_t length = frame_get(frame, Reg::CX);
    if (subfunction == SetInPixels)
        length = pixels_to_bytes(length, display.BitsPerPixel);
    display.BytesPerScanLine = length;
    display.PixelsPerScanLine = bytes_to_pixels(display.BytesPerScanLine, display.BitsPerPixel);
    display.MaxScanLines = max_scan_lines(display);
    voodoo_set_desktop_stride(display.BytesPerScanLine);
    report_length(frame, display);
    return 1;
}
