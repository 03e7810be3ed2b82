#include "tests/dosbox/fp_examples.h"
#include "hw/platform.h"
#include "hw/pll.h"
#include "timing/decimal_text.h"
#include "timing/frequency.h"
#include "transient/console_print.h"
#include <cstdint>
#include <cstring>

namespace {
const int32_t DotClocks[] = {25175000, 12587500, 135000001, 75000000,  74999999, 13500000,
                             13499999, 14318000, 60135600,  117407600, 0};

// Decimals that a division rounded twice (to 64 bits, then to a double) reads one
// step away from the nearest double.
const char* const Decimals[] = {".0370955", "4.283026", "86.772961703", "0.468982524822704"};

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
    for (const char* text : Decimals) {
        double value = 0;
        read_decimal(text, value);
        uint16_t words[4];
        std::memcpy(words, &value, sizeof words);
        console_print("read_decimal %s: %x %x %x %x\n", text, words[3], words[2], words[1],
                      words[0]);
    }
}
