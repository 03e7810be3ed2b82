// How a companion program finds a resident copy's block. The resident image carries
// this record immediately before its INT 10h entry, which the INT 10h vector or the
// copy's multiplex hook list leads to; QUORVEL.COM itself reaches its copy's block by
// its own offsets and does not use it. The block size lets a companion refuse a copy
// whose block layout differs from the one it was built with.
#pragma once
#include "resident/program_state.h"
#include <cstdint>

struct __attribute__((packed)) ResidentLocator {
    char Magic[4];         // LocatorMagic
    uint16_t BlockOffset;  // the copy's ProgramState, whose first field is the block
    uint16_t BlockSize;    // sizeof(ResidentBlock) of the copy
};
static_assert(sizeof(ResidentLocator) == 8, "ResidentLocator layout");

constexpr char LocatorMagic[4] = {'Q', 'V', 'R', 'B'};
