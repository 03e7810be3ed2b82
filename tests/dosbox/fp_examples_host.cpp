// The floating-point examples as the host build computes them, on standard output.
// The argument (53 or 64, default 64) sets the precision control of the host's x87,
// where the long double arithmetic runs.
#include "platform/sim/pc.h"
#include "tests/dosbox/fp_examples.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void set_x87_precision(int bits) {
    constexpr uint16_t PrecisionMask = 0x0300;
    constexpr uint16_t Double = 0x0200;
    constexpr uint16_t Extended = 0x0300;
    uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    control = uint16_t((control & ~PrecisionMask) | (bits == 53 ? Double : Extended));
    asm volatile("fldcw %0" : : "m"(control));
}
}  // namespace

int main(int argc, char** argv) {
    set_x87_precision(argc > 1 ? std::atoi(argv[1]) : 64);
    sim::Pc pc;
    print_fp_examples();
    std::fputs(pc.console().c_str(), stdout);
    return 0;
}
