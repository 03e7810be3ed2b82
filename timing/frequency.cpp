#include "timing/frequency.h"

int32_t horizontal_frequency(int32_t dot_clock, int16_t htotal) {
    if (htotal == 0) return 0;
    // The one quotient that does not fit (the most negative clock over -1) would
    // stop the CPU with a divide error: it wraps instead.
    if (htotal == -1) return int32_t(0u - uint32_t(dot_clock));
    return dot_clock / htotal;
}

// Every intermediate is stored as a double, so that the x87 (which computes in
// extended precision) and the host round the same way at each step.
int32_t vertical_frequency(int32_t dot_clock, int16_t htotal, int16_t vtotal, int16_t interlace) {
    double lines = vtotal;
    if (interlace) {
        long double field_lines = 0.5L + lines;
        lines = double(field_lines);
    }
    long double product = (long double)htotal * lines;
    double per_frame = double(product);
    if (per_frame == 0) return 0;
    long double quotient = (long double)dot_clock / per_frame;
    double hz = double(quotient);
    long double scaled = (long double)hz * 100.0L;
    double hz100 = double(scaled);
    return int32_t(int64_t(hz100));
}

int16_t displayed_height(int16_t vdisp_end, int16_t double_scan, int16_t interlace) {
    int16_t height = vdisp_end;
    if (interlace) height = int16_t(height * 2);
    if (double_scan) height = int16_t(height / 2);
    return height;
}
