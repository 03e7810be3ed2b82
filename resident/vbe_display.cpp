// VBE mode setting and display control: 4F02h sets an offered mode through the card's
// BIOS and re-times the added ones, 4F06h and 4F07h are answered from the line
// geometry that the mode set recorded, on the card's stride and start registers.
#include "resident/vbe_display.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/video_bios.h"
#include "hw/voodoo.h"
#include "resident/dispatch.h"
#include "resident/mode_set_reset.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/sync_guard.h"
#include "resident/vga_mode_hook.h"
#include "timing/retime.h"

namespace {

// 4F06h subfunctions, in BL.
constexpr uint8_t SetInPixels = 0x00;
constexpr uint8_t GetLength = 0x01;
constexpr uint8_t SetInBytes = 0x02;
constexpr uint8_t GetMaximum = 0x03;
// 4F07h subfunctions, in BL.
constexpr uint8_t SetStart = 0x00;
constexpr uint8_t GetStart = 0x01;
constexpr uint8_t SetStartAtRetrace = 0x80;
// VBE 3.0: the start as a byte address in ECX, and the state of a scheduled flip.
constexpr uint8_t ScheduleStart = 0x02;
constexpr uint8_t SetStartAddressAtRetrace = 0x82;
constexpr uint8_t ScheduledFlipStatus = 0x04;
constexpr uint8_t AtRetraceBit = 0x80;  // the setting forms that wait for the retrace
constexpr uint16_t FlipDone = 1;

// A read of the status register is a cycle on the card's PCI or AGP bus, which takes
// no less than about 100 ns however fast the processor is (half a microsecond to a
// microsecond on the chipsets of the card's time), and the BIOS tick count stands
// still here, inside the interrupt. This many reads therefore take longer than
// 100 ms, more than any frame a monitor can show (a 15 kHz field lasts 20 ms, a VGA
// frame 14 ms): an edge that has not come by then never comes, as with a sync start
// past the total or a register that does not answer, and the wait goes on as if it
// had come.
constexpr uint32_t RetraceEdgeReads = 0x100000;

// Reads input status 1 until the retrace bit shows `in_retrace`, within the bound.
void wait_retrace_level(uint16_t port, bool in_retrace) {
    for (uint32_t n = 0; n < RetraceEdgeReads; ++n)
        if (((port_read8(port) & VerticalRetrace) != 0) == in_retrace) return;
}

void report_length(RegisterFrame& frame, const DisplayState& display) {
    frame.BX = display.BytesPerScanLine;
    frame.CX = display.PixelsPerScanLine;
    frame.DX = display.MaxScanLines;
    frame.AX = VbeSuccess;
}

}  // namespace

uint16_t pixels_to_bytes(uint16_t pixels, uint16_t bpp) {
    return uint16_t(uint32_t(pixels) * bpp / 8);
}

uint16_t bytes_to_pixels(uint16_t bytes, uint16_t bpp) {
    if (bpp == 0) return 0;
    return uint16_t(uint32_t(bytes) * 8 / bpp);
}

uint16_t max_scan_lines(const DisplayState& display) {
    if (display.BytesPerScanLine == 0) return 0;
    return uint16_t(display.VideoMemoryBytes / display.BytesPerScanLine);
}

void wait_vertical_retrace() {
    // A retrace already in progress may be nearly over: let it end, then catch the
    // start of the next one, so the new display start is latched when this returns.
    uint16_t port = input_status_port();
    wait_retrace_level(port, false);
    wait_retrace_level(port, true);
}

uint16_t handle_set_mode(RegisterFrame& frame) {
    uint16_t request = frame.BX;
    uint16_t mode = request & VbeModeNumberMask;
    if (mode <= LastVgaMode) {
        // VBE sets the standard VGA modes as AH = 00h does, keep-memory bit and all.
        static_assert(VbeKeepMemory >> 8 == VideoModeKeepMemory, "the keep-memory bits");
        frame.AL = uint8_t(mode | (frame.BH & VideoModeKeepMemory));
        frame.AH = VideoModeSet;
        handle_vga_mode_set(frame);
        // The card's BIOS saw a plain mode set: its 4F03h would drop the kept memory.
        if (request & VbeKeepMemory)
            program_state().VbeModeInEffect = uint16_t(request & (VbeModeNumberMask | VbeKeepMemory));
        frame.AX = VbeSuccess;
        return 1;
    }
    mode = offered_mode(mode);
    uint16_t real = lookup_mode(mode, frame);
    if (real == NoMode) return answer_vbe_failure(frame);
    // The card's BIOS sets the real mode with the caller's request flags (linear
    // frame buffer, keep video memory, ...).
    frame.BX = uint16_t((request & VbeModeFlagMask) | (real & VbeModeNumberMask));
    frame.AX = VbeSetMode;
    call_previous_video(frame);
    if (frame.AX != VbeSuccess) return 1;
    // A mode the BIOS refused leaves the mode before it, and its countdown, in place.
    reset_for_new_mode(
        uint16_t(request & (VbeModeNumberMask | VbeLinearFrameBuffer | VbeKeepMemory)));
    ProgramState& state = program_state();
    ResidentBlock& block = state.Block;
    const ModeInfoBlock& info = state.ModeInfoBuffer;
    uint16_t width = info.XResolution;
    uint16_t height = info.YResolution;
    if (mode >= FirstAddedMode)
        retime_vbe_mode(int16_t(width), int16_t(height), block.Options.Picture,
                        block.Options.TrueInterlace);
    DisplayState& display = block.Display;
    uint16_t bpp = info.BitsPerPixel;
    display.BitsPerPixel = bpp == 15 ? 16 : bpp;
    display.BytesPerScanLine = scan_line_bytes(width, display.BitsPerPixel);
    display.PixelsPerScanLine = width;
    voodoo_set_desktop_stride(display.BytesPerScanLine);
    display.MaxScanLines = max_scan_lines(display);
    sync_guard_seen();
    return 1;
}

uint16_t handle_current_mode(RegisterFrame& frame) {
    uint16_t mode = program_state().VbeModeInEffect;
    // Under a mode of the system's own the card's BIOS knows only the real mode; after
    // any other mode set it knows the mode itself.
    if (mode == NoVbeModeInEffect) {
        call_previous_video(frame);
        return 1;
    }
    frame.BX = mode;
    frame.AX = VbeSuccess;
    return 1;
}

uint16_t handle_scan_line_length(RegisterFrame& frame) {
    DisplayState& display = program_state().Block.Display;
    uint8_t subfunction = frame.BL;
    if (subfunction == GetLength) {
        report_length(frame, display);
        return 1;
    }
    // Each of the others converts between bytes and pixels, dividing by the depth that
    // a mode set recorded; none divides by the old length, so a length of 0 set before
    // does not keep a program from setting a proper one.
    static_assert(SetInPixels == 0 && GetLength == 1 && SetInBytes == 2 && GetMaximum == 3,
                  "the four subfunctions are 00h to 03h");
    if (display.BitsPerPixel == 0 || subfunction > GetMaximum) return answer_vbe_failure(frame);
    if (subfunction == GetMaximum) {
        uint16_t maximum = voodoo_max_desktop_stride();
        frame.CX = bytes_to_pixels(maximum, display.BitsPerPixel);
        frame.BX = maximum;
        frame.AX = VbeSuccess;
        return 1;
    }
    uint16_t length = frame.CX;
    if (subfunction == SetInPixels) length = pixels_to_bytes(length, display.BitsPerPixel);
    display.BytesPerScanLine = length;
    display.PixelsPerScanLine = bytes_to_pixels(display.BytesPerScanLine, display.BitsPerPixel);
    display.MaxScanLines = max_scan_lines(display);
    voodoo_set_desktop_stride(display.BytesPerScanLine);
    report_length(frame, display);
    return 1;
}

uint16_t handle_display_start(RegisterFrame& frame) {
    const DisplayState& display = program_state().Block.Display;
    uint8_t subfunction = frame.BL;
    // The four setting forms differ from 00h only in the retrace and address bits. The
    // card takes a new start address for the frame after the next vertical retrace
    // begins, so a scheduled start needs only the write.
    static_assert(SetStartAtRetrace == (SetStart | AtRetraceBit) &&
                      SetStartAddressAtRetrace == (ScheduleStart | AtRetraceBit),
                  "the setting forms");
    bool by_address = (subfunction & ScheduleStart) != 0;
    if ((subfunction & ~(AtRetraceBit | ScheduleStart)) == SetStart) {
        uint32_t start = by_address ? frame.ECX
                                    : uint32_t(frame.DX) * display.BytesPerScanLine +
                                          pixels_to_bytes(frame.CX, display.BitsPerPixel);
        voodoo_set_display_start(start);
        if (subfunction & AtRetraceBit) wait_vertical_retrace();
        frame.AX = VbeSuccess;
        return 1;
    }
    // Whatever was scheduled before this call is shown once a retrace has begun after
    // it: the answer waits for that rather than guess whether the last one came late.
    if (subfunction == ScheduledFlipStatus) {
        wait_vertical_retrace();
        frame.CX = FlipDone;
        frame.AX = VbeSuccess;
        return 1;
    }
    // A start address splits into line and pixel only with a known line geometry.
    if (subfunction != GetStart || display.BitsPerPixel == 0 || display.BytesPerScanLine == 0)
        return answer_vbe_failure(frame);
    uint32_t start = voodoo_get_display_start();
    frame.DX = uint16_t(start / display.BytesPerScanLine);
    frame.CX = bytes_to_pixels(uint16_t(start % display.BytesPerScanLine), display.BitsPerPixel);
    frame.AX = VbeSuccess;
    return 1;
}
