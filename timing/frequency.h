// The frequencies and the picture height that follow from a timing.
#pragma once
#include <cstdint>

// Hz; 0 for a zero HTotal.
int32_t horizontal_frequency(int32_t dot_clock, int16_t htotal);
// Hundredths of a hertz; an interlaced frame is half a line longer. 0 when HTotal
// times the lines is zero.
int32_t vertical_frequency(int32_t dot_clock, int16_t htotal, int16_t vtotal, int16_t interlace);
// The height programs see: doubled for interlace, then halved for double scan.
int16_t displayed_height(int16_t vdisp_end, int16_t double_scan, int16_t interlace);
