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
// The address `bytes` on from a in its segment: a real-mode offset wraps at 64 KB, so
// a buffer that runs past its segment's end goes on at the segment's start.
inline FarAddress far_advance(FarAddress a, uint16_t bytes) {
    return FarAddress{uint16_t(a.Offset + bytes), a.Segment};
}
