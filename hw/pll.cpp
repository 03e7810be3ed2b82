#include "hw/pll.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"

// Candidates farther than this from the target are never taken.
static constexpr double InitialBound = 2.5e8;
static constexpr int32_t MaxDotClock = 135000000;

// |target - N x 14318000 / M|: the quotient in extended precision rounded to double,
// the difference in extended precision rounded to double.
static double pair_error(double target, int16_t n, int16_t m) {
    double candidate = double((long double)n * PllReferenceHz / m);
    double error = double((long double)target - candidate);
    return error < 0 ? -error : error;
}

static int16_t clip_n(int32_t n) { return int16_t(n < PllMinN ? PllMinN : n > PllMaxN ? PllMaxN : n); }

// For one M the clock rises with N, so the error falls to the pair just below the
// target and rises again from the pair just above it: the best N is one of those two,
// or the end of the range nearest to them.
uint16_t pll_nearest_pair(int32_t target, PllSetting& setting) {
    double wanted = target;
    double best = InitialBound;
    uint16_t evaluated = 0;
    setting.N = 0;
    setting.M = 0;
    // The largest N whose exact clock N x 14318000 / M does not exceed the target, in
    // 32-bit arithmetic: target = q x 14318000 + r gives q x M + floor(r x M / 14318000).
    // Below zero every N lies above the target.
    uint32_t positive = target > 0 ? uint32_t(target) : 0;
    uint32_t quotient = positive / PllReferenceHz;
    uint32_t remainder = positive % PllReferenceHz;
    for (int16_t m = PllMinM; m <= PllMaxM; m++) {
        int32_t below = int32_t(quotient * m + remainder * m / PllReferenceHz);
        int16_t first = clip_n(below);
        int16_t last = clip_n(below + 1);
        for (int16_t n = first; n <= last; n++) {
            double error = pair_error(wanted, n, m);
            evaluated++;
            // M rises through the loop, so an equal error from a later M wins only
            // with a smaller N.
            if (error < best || (error == best && n < setting.N)) {
                best = error;
                setting.N = n;
                setting.M = m;
            }
        }
    }
    return evaluated;
}

static int16_t post_divider(int32_t dot_clock) {
    if (dot_clock >= 75000000) return 1;
    if (dot_clock >= 37500000) return 2;
    if (dot_clock >= 13500000) return 4;
    return 8;
}

int32_t pll_target(int32_t dot_clock, int16_t& k) {
    if (dot_clock > MaxDotClock) dot_clock = MaxDotClock;
    k = post_divider(dot_clock);
    return int32_t(uint32_t(dot_clock) * uint32_t(k));
}

int32_t pll_search(int32_t dot_clock, PllSetting& setting) {
    int16_t k = 0;
    int32_t target = pll_target(dot_clock, k);
    setting.K = k;
    pll_nearest_pair(target, setting);
    if (setting.N == 0) {
        // Nothing near a clock this far below zero: the setting of 0 Hz.
        setting.N = PllMinN;
        setting.M = PllMaxM;
    }
    return pll_clock(setting);
}

int32_t pll_clock(const PllSetting& setting) {
    long double ratio = (long double)setting.N / setting.M;
    long double divided = ratio / setting.K;
    long double clock = divided * PllReferenceHz;
    return int32_t(clock);
}

static constexpr uint32_t PllFieldM = 0x3F;
static constexpr uint32_t PllFieldN = 0xFF;
static constexpr uint16_t PllShiftM = 2;
static constexpr uint16_t PllShiftN = 8;
static constexpr uint32_t PllFieldK = 0x3;

uint32_t pll_control_value(const PllSetting& setting) {
    uint32_t log2_k = 0;
    for (uint16_t k = uint16_t(setting.K) >> 1; k != 0; k >>= 1) log2_k++;
    return log2_k | ((uint32_t(setting.M - 2) & PllFieldM) << PllShiftM) |
           ((uint32_t(setting.N - 2) & PllFieldN) << PllShiftN);
}

PllSetting pll_setting_of_control(uint32_t control) {
    PllSetting setting;
    setting.K = int16_t(1 << (control & PllFieldK));
    setting.M = int16_t(((control >> PllShiftM) & PllFieldM) + 2);
    setting.N = int16_t(((control >> PllShiftN) & PllFieldN) + 2);
    return setting;
}

void select_pll_clock() { misc_write(misc_read() | MiscClockProgrammable); }

void pll_program(const PllSetting& setting) {
    select_pll_clock();
    voodoo_write(PllCtrl0, pll_control_value(setting));
}
