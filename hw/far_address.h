// A real-mode far address, stored as DOS and the interrupt vector table store it:
// the offset word first, then the segment word.
#pragma once
#include <cstdint>

struct __attribute__((packed)) FarAddress {
    uint16_t Offset;
    uint16_t Segment;
};
static_assert(sizeof(FarAddress) == 4, "a far address is two words");

inline bool far_is_null(FarAddress a) { return a.Offset == 0 && a.Segment == 0; }
inline uint32_t far_linear(FarAddress a) { return (uint32_t(a.Segment) << 4) + a.Offset; }
