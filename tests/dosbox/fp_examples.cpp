#include "tests/dosbox/fp_examples.h"
#include "hw/platform.h"
#include "hw/pll.h"
#include "installer/console_print.h"
#include "timing/frequency.h"
#include <cstdint>

namespace {
const int32_t DotClocks[] = {25175000, 12587500, 135000001, 75000000,  74999999, 13500000,
                             13499999, 14318000, 60135600,  117407600, 0};

struct FrameTiming {
    int32_t DotClock;
    int16_t HTotal, VTotal, Interlace;
};

// The significand the x87 keeps: 1 + 2^-63 is distinct from 1 only with 64 bits.
int16_t x87_significand_bits() {
    volatile long double one = 1.0L;
    volatile long double tiny = 1.0L / 9223372036854775808.0L;
    long double sum = one + tiny;
    return sum != one ? 64 : 53;
}

const FrameTiming Frames[] = {
    {14138880, 896, 263, 0},
    {5448960, 344, 264, 0},
    {13633920, 864, 263, 1},
    {13633920, 864, 263, 0},
};
}  // namespace

void print_fp_examples() {
    console_print("x87 significand: %d bits\n", x87_significand_bits());
    for (int32_t clock : DotClocks) {
        PllSetting setting{};
        int32_t achieved = pll_search(clock, setting);
        console_print("pll_search %lu: achieved %lu, N %d M %d K %d\n", uint32_t(clock),
                      uint32_t(achieved), setting.N, setting.M, setting.K);
    }
    for (const FrameTiming& f : Frames)
        console_print("%lu Hz, HTotal %d, VTotal %d, interlace %d: horizontal %lu, vertical %lu\n",
                      uint32_t(f.DotClock), f.HTotal, f.VTotal, f.Interlace,
                      uint32_t(horizontal_frequency(f.DotClock, f.HTotal)),
                      uint32_t(vertical_frequency(f.DotClock, f.HTotal, f.VTotal, f.Interlace)));
}
