// The pixel clock search written as its definition reads: every pair N = 3..257 (outer)
// and M = 3..65 (inner), the first strictly nearer pair kept. The fast search in
// hw/pll_search.cpp is checked against it.
#pragma once
#include "hw/pll.h"
#include <cstdint>

struct ReferencePll {
    PllSetting Setting;  // N and M stay 0 when no pair comes within 2.5e8 Hz
    int32_t Achieved;    // 0 when no pair was found
    uint16_t Evaluated;  // pairs evaluated
};

// Every candidate clock computed anew, one division per pair.
ReferencePll reference_pll_search(int32_t dot_clock);

// The same search over candidate clocks computed once, for runs over many clocks.
struct PllCandidateTable {
    double Clock[257 - 3 + 1][65 - 3 + 1];
};
void build_candidate_table(PllCandidateTable& table);
ReferencePll reference_pll_search(int32_t dot_clock, const PllCandidateTable& table);
