#include "hw/pll.h"
#include "tests/reference/pll_reference.h"
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <vector>

namespace {

struct PllCase {
    int32_t clock;
    int16_t k, n, m;
    int32_t achieved;
};

// Worked examples of the synthesiser, including exact hits whose achieved clock
// comes out one below the exact value, and exact ties between two pairs.
const PllCase Examples[] = {
    {25175000, 4, 211, 30, 25175816},
    {12587500, 8, 211, 30, 12587908},
    {135000001, 1, 66, 7, 134998285},
    {75000000, 1, 110, 21, 74999047},
    {74999999, 2, 220, 21, 74999047},
    {13500000, 4, 132, 35, 13499828},
    {13499999, 8, 181, 24, 13497697},
    {14318000, 4, 12, 3, 14318000},  // ratio 4: 12/3 before 16/4, 20/5, ...
    {60135600, 2, 42, 5, 60135599},  // error 0, the product rounds below
    {117407600, 1, 41, 5, 117407600},
    {0, 8, 3, 65, 82603},
    {14138880, 4, 79, 20, 14139025},
    {116297955, 1, 65, 8, 116333750},  // midway between 65/8 and 203/25
    {35723410, 4, 30, 3, 35795000},    // midway between 249/25 and 30/3
};

TEST(PllSearch, WorkedExamples) {
    for (const PllCase& c : Examples) {
        PllSetting s{};
        int32_t achieved = pll_search(c.clock, s);
        EXPECT_EQ(s.K, c.k) << c.clock;
        EXPECT_EQ(s.N, c.n) << c.clock;
        EXPECT_EQ(s.M, c.m) << c.clock;
        EXPECT_EQ(achieved, c.achieved) << c.clock;
    }
}

TEST(PllSearch, ControlValue) {
    EXPECT_EQ(pll_control_value({211, 30, 4}), 0xD172u);
    EXPECT_EQ(pll_control_value({211, 30, 8}), 0xD173u);
    EXPECT_EQ(pll_control_value({3, 65, 8}), 0x01FFu);
    EXPECT_EQ(pll_control_value({79, 20, 4}), 0x4D4Au);
    EXPECT_EQ(pll_control_value({257, 3, 1}), 0xFF04u);
}

TEST(PllSearch, ControlValueDecodesBack) {
    for (PllSetting s : {PllSetting{211, 30, 4}, PllSetting{3, 65, 8}, PllSetting{257, 3, 1},
                         PllSetting{66, 7, 2}}) {
        PllSetting back = pll_setting_of_control(pll_control_value(s));
        EXPECT_EQ(back.N, s.N);
        EXPECT_EQ(back.M, s.M);
        EXPECT_EQ(back.K, s.K);
    }
}

// Clocks so far below zero that no pair comes within 2.5e8 Hz get the 0 Hz setting.
TEST(PllSearch, FarNegativeClockGivesZeroHertzSetting) {
    for (int32_t clock : {-31167397, -100000000, -268435456}) {
        ASSERT_EQ(reference_pll_search(clock).Setting.N, 0) << clock;
        PllSetting s{};
        EXPECT_EQ(pll_search(clock, s), 82603) << clock;
        EXPECT_EQ(s.K, 8);
        EXPECT_EQ(s.N, 3);
        EXPECT_EQ(s.M, 65);
    }
}

// The exhaustive result, where it finds no pair the 0 Hz setting that the search
// chooses instead.
ReferencePll expected_result(ReferencePll ref) {
    if (ref.Setting.N == 0) {
        ref.Setting = PllSetting{3, 65, 8};
        ref.Achieved = 82603;
    }
    return ref;
}

bool same_result(int32_t clock, const ReferencePll& ref) {
    ReferencePll want = expected_result(ref);
    PllSetting s{};
    int32_t achieved = pll_search(clock, s);
    return s.N == want.Setting.N && s.M == want.Setting.M && s.K == want.Setting.K &&
           achieved == want.Achieved;
}

// The examples, the built-in clocks, the post divider thresholds, the clamp, zero,
// the last clock with a pair and clocks whose product with K wraps around.
TEST(PllEquivalence, Boundaries) {
    std::vector<int32_t> clocks = {14138880,
                                   13633920,
                                   6816960,
                                   8205600,
                                   5448960,
                                   -1,
                                   -31167396,
                                   -31167397,
                                   -500000000,
                                   -536870912,
                                   std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max()};
    for (const PllCase& c : Examples) clocks.push_back(c.clock);
    for (int32_t edge : {75000000, 37500000, 13500000, 135000000, 0})
        for (int32_t d = -2; d <= 2; d++) clocks.push_back(edge + d);
    // Clocks that are exactly a pair's clock over K.
    for (int32_t exact : {60135600, 117407600, 28636000, 57272000, 4772666})
        for (int32_t d = -1; d <= 1; d++) clocks.push_back(exact + d);
    for (int32_t clock : clocks)
        EXPECT_TRUE(same_result(clock, reference_pll_search(clock))) << clock;
}

// The search over every pair from precomputed candidates is the same search.
TEST(PllEquivalence, CandidateTableMatchesDirectSearch) {
    static PllCandidateTable table;
    build_candidate_table(table);
    for (int32_t clock = -40000000; clock < 140000000; clock += 1234567) {
        ReferencePll direct = reference_pll_search(clock);
        ReferencePll cached = reference_pll_search(clock, table);
        EXPECT_EQ(cached.Setting.N, direct.Setting.N);
        EXPECT_EQ(cached.Setting.M, direct.Setting.M);
        EXPECT_EQ(cached.Achieved, direct.Achieved);
    }
}

// A million pseudo-random clocks from -40 MHz to 140 MHz against the exhaustive search,
// spread over the machine's cores.
TEST(PllEquivalence, Million) {
    static PllCandidateTable table;
    build_candidate_table(table);
    constexpr uint32_t Count = 1000000;
    unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<uint32_t> mismatches(workers, 0);
    std::vector<int32_t> first_mismatch(workers, 0);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; w++) {
        threads.emplace_back([&, w] {
            for (uint32_t i = w; i < Count; i += workers) {
                // A fixed integer hash of i spreads the clocks over the range.
                uint32_t h = i * 2654435761u;
                h ^= h >> 15;
                h *= 2246822519u;
                h ^= h >> 13;
                int32_t clock = int32_t(h % 180000001u) - 40000000;
                if (!same_result(clock, reference_pll_search(clock, table)) && mismatches[w]++ == 0)
                    first_mismatch[w] = clock;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (unsigned w = 0; w < workers; w++)
        EXPECT_EQ(mismatches[w], 0u) << "first at " << first_mismatch[w];
}

// The integer search computes no rounded error unless two different clocks lie at
// exactly the same distance from the target.
TEST(PllSearch, AwayFromExactTiesNeedsNoExtendedPrecision) {
    for (int32_t clock : {0, 14138880, 25175000, 74999999, 135000000}) {
        int16_t k = 0;
        PllSetting s{};
        EXPECT_EQ(pll_nearest_pair(pll_target(clock, k), s), 0) << clock;
    }
}

// Clocks exactly halfway between two neighbouring pair clocks (63/8 and 197/25 around
// 112790045 Hz, for one): the rounded errors decide, as in the exhaustive search.
TEST(PllSearch, ExactTiesAreDecidedAsTheExhaustiveSearchDecides) {
    for (int32_t clock : {112790045, 116297955, 127108045, 130615955, 132369910}) {
        int16_t k = 0;
        PllSetting s{};
        EXPECT_GT(pll_nearest_pair(pll_target(clock, k), s), 0) << clock;
        EXPECT_TRUE(same_result(clock, reference_pll_search(clock))) << clock;
    }
}

}  // namespace
