#include "timing/frequency.h"

int32_t horizontal_frequency(int32_t dot_clock, int16_t htotal) {
    if (htotal == 0) return 0;
    // The one quotient that does not fit (the most negative clock over -1) would
    // stop the CPU with a divide error: it wraps instead.
    if (htotal == -1) return int32_t(0u - uint32_t(dot_clock));
    return dot_clock / htotal;
}

// Each intermediate is computed in extended precision and stored as a double, so
// that the x87 of the DOS build and the host round the same way at every step.
int32_t vertical_frequency(int32_t dot_clock, int16_t htotal, int16_t vtotal, int16_t interlace) {
    double lines = vtotal;
    if (interlace) lines = double(0.5L + lines);
    double per_frame = double((long double)htotal * lines);
    if (per_frame == 0) return 0;
    double hz = double((long double)dot_clock / per_frame);
    double hz100 = double((long double)hz * 100.0L);
    return int32_t(int64_t(hz100));
}

int16_t displayed_height(int16_t vdisp_end, int16_t double_scan, int16_t interlace) {
    int16_t height = vdisp_end;
    if (interlace) height = int16_t(height * 2);
    if (double_scan) height = int16_t(height / 2);
    return height;
}
