#include "platform/sim/card_clock.h"
#include <cmath>

namespace sim {
namespace {

constexpr uint32_t KMask = 0x03;
constexpr uint32_t MShift = 2;
constexpr uint32_t MMask = 0x3F;
constexpr uint32_t NShift = 8;
constexpr uint32_t NMask = 0xFF;
constexpr uint32_t FieldOffset = 2;  // N and M are stored less 2

double clock_of(uint32_t n, uint32_t m, uint32_t k) {
    return CardCrystalHz * double(n + FieldOffset) / (double(m + FieldOffset) * double(1u << k));
}

}  // namespace

double card_pll_clock(uint32_t pll_ctrl0) {
    return clock_of((pll_ctrl0 >> NShift) & NMask, (pll_ctrl0 >> MShift) & MMask,
                    pll_ctrl0 & KMask);
}

uint32_t card_pll_control(double hz) {
    uint32_t best = 0;
    double best_error = INFINITY;
    for (uint32_t k = 0; k <= KMask; ++k)
        for (uint32_t m = 0; m <= MMask; ++m)
            for (uint32_t n = 0; n <= NMask; ++n) {
                double error = std::fabs(clock_of(n, m, k) - hz);
                if (error < best_error) {
                    best_error = error;
                    best = (n << NShift) | (m << MShift) | k;
                }
            }
    return best;
}

}  // namespace sim
