// How the VGA ends an interval (blanking, sync): once the interval has begun, the
// counter's low bits, under the register's mask, are compared with the end register
// from the next count on, and the first match ends it. An end whose bits equal the
// start's therefore gives the longest interval the compare allows (32 character
// clocks of horizontal sync, 16 lines of vertical sync), never an empty one.
#pragma once
#include "hw/vga_ports.h"

namespace sim {

// The end registers' widths with the card's extension bits in CRTC 0x1A (the VGA's own
// widths are HBlankEndMask and HSyncEndMask).
constexpr int HBlankEndExtendedMask = 0x7F;  // and CRTC 0x1A bit 5 as bit 6
constexpr int HSyncEndExtendedMask = 0x3F;   // and CRTC 0x1A bit 7 as bit 5
// The skew fields of CRTC 0x03 and 0x05 above CrtcSkewBit: a delay of 0 to 3 characters.
constexpr int SkewMask = 0x03;

// The first count after start whose bits under mask are end_bits.
inline int interval_end(int start, int end_bits, int mask) {
    int end = start + 1;
    while ((end & mask) != (end_bits & mask)) ++end;
    return end;
}

// Whether position lies in the interval from start to end, end excluded; an interval
// that runs past the total goes on at the start of the next line or frame, as the
// counters wrap.
inline bool within_interval(int position, int start, int end, int total) {
    return (position >= start && position < end) || position + total < end;
}

}  // namespace sim
