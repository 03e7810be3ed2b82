#include "hw/pll.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"

namespace {

// Candidates this far from the target or farther are never taken.
constexpr uint32_t InitialBoundHz = 250000000;
// The lowest target that 3 x 14318000 / 65, the lowest clock, lies nearer than the
// bound to: 3 x 14318000 / 65 - target < 2.5e8 for whole targets.
constexpr int32_t LowestTargetInBound =
    -int32_t((int64_t(InitialBoundHz) * PllMaxM - int64_t(PllMinN) * PllReferenceHz) / PllMaxM);
// Bits of the quotient target / 14318000: a target below 2^31 gives at most 149.
constexpr uint16_t TargetQuotientBits = 8;

// |target - N x 14318000 / M| as the exhaustive search computes it: the quotient in
// extended precision rounded to double, the difference in extended precision rounded
// to double.
__attribute__((noinline)) double pair_error(double target, int16_t n, int16_t m) {
    double candidate = double((long double)n * PllReferenceHz / m);
    double error = double((long double)target - candidate);
    return error < 0 ? -error : error;
}

// A pair and its exact distance from the target, Distance / M Hz.
struct Candidate {
    int16_t N, M;
    uint32_t Distance;
};

// The exact distances of two pairs compared by cross-multiplication: below zero when
// a lies nearer. Every product is below 2^32 x 65, so 64 bits hold it.
int8_t compare(const Candidate& a, const Candidate& b) {
    uint64_t left = uint64_t(a.Distance) * uint16_t(b.M);
    uint64_t right = uint64_t(b.Distance) * uint16_t(a.M);
    return left < right ? -1 : left > right ? 1 : 0;
}

// The nearest pair so far, and a pair of another clock exactly as near (one lies below
// the target, the other above), for the rounded errors to decide between at the end.
struct Nearest {
    Candidate Best;
    Candidate Rival;
    bool Found;
};

void consider(const Candidate& pair, Nearest& nearest) {
    int8_t order = compare(pair, nearest.Best);
    if (order < 0) {
        nearest.Best = pair;
        nearest.Rival.N = 0;
        nearest.Found = true;
    } else if (order == 0 && nearest.Found && nearest.Rival.N == 0 &&
               int32_t(pair.N) * nearest.Best.M != int32_t(nearest.Best.N) * pair.M) {
        // The first met of that clock: M rises through the loop, so later pairs of
        // the same clock have larger N.
        nearest.Rival = pair;
    }
}

// target = quotient x 14318000 + remainder, by shifts and subtractions.
void divide_by_reference(uint32_t target, uint16_t& quotient, uint32_t& remainder) {
    quotient = 0;
    for (int16_t bit = TargetQuotientBits - 1; bit >= 0; bit--) {
        uint32_t part = uint32_t(PllReferenceHz) << bit;
        if (target >= part) {
            target -= part;
            quotient = uint16_t(quotient | 1u << bit);
        }
    }
    remainder = target;
}

}  // namespace

// Distinct exact distances a1 / M1 and a2 / M2 differ by at least 1 / (M1 x M2), about
// 2.4e-4 Hz, while the exhaustive search's rounded errors lie within about 5e-7 Hz of
// the exact ones: comparing exact distances in integers makes the same choice. Only
// exactly equal distances of two different clocks, one below and one above the
// target, are told apart by their rounded errors, as the exhaustive search does; equal
// clocks (12/3 and 16/4) go to the smaller N, met first there.
//
// For one M the clock rises with N, so the nearest pair is N = floor(target x M /
// 14318000) or the N above it, clipped to the range. That quotient runs along with M:
// each step adds target / 14318000 and carries the remainder. Once the quotient passes
// the largest N, every further M only lowers the clock of N = 257 and moves it away.
uint16_t pll_nearest_pair(int32_t target, PllSetting& setting) {
    setting.N = 0;
    setting.M = 0;
    uint16_t rounded = 0;
    if (target <= 0) {
        // Every clock lies above the target; the lowest is 3 x 14318000 / 65.
        if (target >= LowestTargetInBound) {
            setting.N = PllMinN;
            setting.M = PllMaxM;
        }
        return rounded;
    }
    uint16_t step_quotient = 0;
    uint32_t step_remainder = 0;
    divide_by_reference(uint32_t(target), step_quotient, step_remainder);
    Nearest nearest{{0, 1, InitialBoundHz}, {0, 0, 0}, false};
    uint16_t quotient = 0;
    uint32_t remainder = 0;
    for (int16_t m = 1; m <= PllMaxM; m++) {
        quotient = uint16_t(quotient + step_quotient);
        remainder += step_remainder;
        if (remainder >= uint32_t(PllReferenceHz)) {
            remainder -= PllReferenceHz;
            quotient++;
        }
        if (m < PllMinM) continue;
        if (quotient >= uint16_t(PllMaxN)) {
            consider({PllMaxN, m, (quotient - PllMaxN) * uint32_t(PllReferenceHz) + remainder},
                     nearest);
            break;
        }
        if (quotient + 1 <= PllMinN) {
            consider({PllMinN, m, (PllMinN - quotient) * uint32_t(PllReferenceHz) - remainder},
                     nearest);
        } else {
            consider({int16_t(quotient), m, remainder}, nearest);
            consider({int16_t(quotient + 1), m, uint32_t(PllReferenceHz) - remainder}, nearest);
        }
    }
    if (!nearest.Found) return rounded;
    Candidate best = nearest.Best;
    const Candidate& rival = nearest.Rival;
    if (rival.N != 0) {
        // Equal rounded errors go to the smaller N, the pair the exhaustive search
        // meets first; with equal N to the smaller M, met first here.
        double held = pair_error(target, best.N, best.M);
        double other = pair_error(target, rival.N, rival.M);
        rounded = 2;
        if (other < held || (other == held && rival.N < best.N)) best = rival;
    }
    setting.N = best.N;
    setting.M = best.M;
    return rounded;
}

namespace {

int16_t post_divider(int32_t dot_clock) {
    if (dot_clock >= 75000000) return 1;
    if (dot_clock >= 37500000) return 2;
    if (dot_clock >= 13500000) return 4;
    return 8;
}

}  // namespace

int32_t pll_target(int32_t dot_clock, int16_t& k) {
    if (dot_clock > MaxDotClockHz) dot_clock = MaxDotClockHz;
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

namespace {

constexpr uint32_t PllFieldM = 0x3F;
constexpr uint32_t PllFieldN = 0xFF;
constexpr uint16_t PllShiftM = 2;
constexpr uint16_t PllShiftN = 8;
constexpr uint32_t PllFieldK = 0x3;

}  // namespace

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
