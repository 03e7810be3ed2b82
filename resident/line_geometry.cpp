#include "resident/video_service.h"

uint16_t pixels_to_bytes(uint16_t pixels, uint16_t bpp)
{
    return uint16_t(uint32_t(pixels) * bpp / 8);
}

uint16_t bytes_to_pixels(uint16_t bytes, uint16_t bpp)
{
    if (bpp == 0)
        return 0;
    return uint16_t(uint32_t(bytes) * 8 / bpp);
}

uint16_t max_scan_lines(const DisplayState& display)
{
    if (display.BytesPerScanLine == 0)
        return 0;
    return uint16_t(display.VideoMemoryBytes / display.BytesPerScanLine);
}
