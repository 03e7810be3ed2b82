#include "tests/reference/pll_reference.h"

static double candidate_clock(int16_t n, int16_t m) {
    long double quotient = (long double)n * 14318000 / m;
    return double(quotient);
}

template <class Candidate>
static ReferencePll exhaustive_search(int32_t dot_clock, Candidate candidate) {
    ReferencePll result{};
    if (dot_clock > 135000000) dot_clock = 135000000;
    int16_t k = 8;
    if (dot_clock >= 75000000)
        k = 1;
    else if (dot_clock >= 37500000)
        k = 2;
    else if (dot_clock >= 13500000)
        k = 4;
    result.Setting.K = k;
    double target = double(int32_t(uint32_t(dot_clock) * uint32_t(k)));
    double best = 250000000.0;
    for (int16_t n = 3; n <= 257; n++) {
        for (int16_t m = 3; m <= 65; m++) {
            long double difference = (long double)target - candidate(n, m);
            double error = double(difference);
            if (error < 0) error = -error;
            result.Evaluated++;
            if (error < best) {
                best = error;
                result.Setting.N = n;
                result.Setting.M = m;
            }
        }
    }
    if (result.Setting.N == 0) return result;
    long double ratio = (long double)result.Setting.N / result.Setting.M;
    long double divided = ratio / k;
    long double achieved = divided * 14318000;
    result.Achieved = int32_t(achieved);
    return result;
}

ReferencePll reference_pll_search(int32_t dot_clock) {
    return exhaustive_search(dot_clock, candidate_clock);
}

void build_candidate_table(PllCandidateTable& table) {
    for (int16_t n = 3; n <= 257; n++)
        for (int16_t m = 3; m <= 65; m++) table.Clock[n - 3][m - 3] = candidate_clock(n, m);
}

ReferencePll reference_pll_search(int32_t dot_clock, const PllCandidateTable& table) {
    return exhaustive_search(dot_clock,
                             [&](int16_t n, int16_t m) { return table.Clock[n - 3][m - 3]; });
}
