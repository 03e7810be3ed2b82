// What the resident service may change in the simulated PC while it serves a call
// or a tick, and the checks that it changed nothing else: its two vectors, its
// block's signature and its entries' nesting stay as installed, and the 1 MB memory
// changes only in the BIOS data area, the resident copy's state and private stacks,
// the caller's buffer and stack, and the video window.
#pragma once
#include "platform/sim/pc.h"
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A range of linear addresses, end excluded; it may run past 1 MB and then wraps.
struct Span {
    uint32_t begin, end;
};

class MemoryWatch {
public:
    explicit MemoryWatch(sim::Pc& pc) : pc_(pc) {}

    // Takes the state after a run of the program as the one to keep: the memory, and
    // the vectors that the run leaves (the resident copy's entries, or the BIOS's
    // handlers once the copy is unloaded). Returns a finding, or an empty text.
    std::string settle();
    // The memory a call may write besides the fixed places: its buffer and stack.
    void allow(Span span) { allowed_.push_back(span); }
    // Compares with the kept state and keeps the new memory; returns a finding, or an
    // empty text.
    std::string check();

private:
    std::string check_vectors_and_block() const;
    std::vector<Span> changeable() const;

    sim::Pc& pc_;
    std::vector<uint8_t> memory_;
    FarAddress video_vector_{0, 0}, timer_vector_{0, 0};
    std::vector<Span> allowed_;
};

}  // namespace fuzz
