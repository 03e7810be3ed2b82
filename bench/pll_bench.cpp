// The pixel clock search against the exhaustive one: time per search, and the pairs
// whose rounded error a search computes (one extended-precision division each): every
// pair for the exhaustive search, only exactly tied ones for the integer search.
#include "hw/pll.h"
#include "tests/reference/pll_reference.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

static const std::vector<int32_t>& sample_clocks() {
    static const std::vector<int32_t> clocks = [] {
        std::mt19937 random(2024);
        std::uniform_int_distribution<int32_t> clock(-40000000, 140000000);
        std::vector<int32_t> out(1024);
        for (int32_t& c : out) c = clock(random);
        return out;
    }();
    return clocks;
}

static void BM_PllSearch(benchmark::State& state) {
    const std::vector<int32_t>& clocks = sample_clocks();
    size_t i = 0;
    for (auto _ : state) {
        PllSetting setting;
        benchmark::DoNotOptimize(pll_search(clocks[i++ % clocks.size()], setting));
    }
    uint64_t divisions = 0;
    for (int32_t c : clocks) {
        int16_t k = 0;
        PllSetting setting;
        divisions += pll_nearest_pair(pll_target(c, k), setting);
    }
    state.counters["divisions"] = double(divisions) / double(clocks.size());
}
BENCHMARK(BM_PllSearch);

static void BM_PllSearchExhaustive(benchmark::State& state) {
    const std::vector<int32_t>& clocks = sample_clocks();
    size_t i = 0;
    uint64_t divisions = 0, searches = 0;
    for (auto _ : state) {
        ReferencePll result = reference_pll_search(clocks[i++ % clocks.size()]);
        benchmark::DoNotOptimize(result);
        divisions += result.Evaluated;
        searches++;
    }
    state.counters["divisions"] = double(divisions) / double(searches);
}
BENCHMARK(BM_PllSearchExhaustive);
