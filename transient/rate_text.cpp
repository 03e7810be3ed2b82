/*
 * Turns each rate into a whole count of tenths or hundredths and splits off its decimal digits by
 * integer division, so console_print is handed integers only.
 */
#include "transient/rate_text.h"
#include "timing/range_check.h"
#include "transient/console_print.h"
#include <cstdint>

void print_tenths(double hz) {
    int32_t tenths = rate_tenths(hz);
    console_print("%lu.%d", uint32_t(tenths / 10), int16_t(tenths % 10));
}

void print_hundredths(double hz) {
    int32_t hundredths = rate_hundredths(hz);
    // 50.05 Hz gives 5005: 50, then 500 % 10 = 0, then 5005 % 10 = 5. Printing the digits one by
    // one keeps that zero.
    console_print("%lu.%d%d", uint32_t(hundredths / 100), int16_t(hundredths / 10 % 10),
                  int16_t(hundredths % 10));
}

void print_range_rates(const MonitorRange& range) {
    print_tenths(range.HFreqMin);
    console_print("-");
    print_tenths(range.HFreqMax);
    console_print(" Hz and ");
    print_hundredths(range.VFreqMin);
    console_print("-");
    print_hundredths(range.VFreqMax);
    console_print(" Hz");
}
