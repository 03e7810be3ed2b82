// How the VGA ends an interval (blanking, sync): at the first count at or after its
// start whose low bits, under the register's mask, match the end register.
#pragma once

namespace sim {

// The end registers' widths on the VGA, and with the card's extension bits in CRTC 0x1A.
constexpr int HBlankEndMask = 0x3F;          // CRTC 0x03 bits 0-4, CRTC 0x05 bit 7
constexpr int HBlankEndExtendedMask = 0x7F;  // and CRTC 0x1A bit 5 as bit 6
constexpr int HSyncEndMask = 0x1F;           // CRTC 0x05 bits 0-4
constexpr int HSyncEndExtendedMask = 0x3F;   // and CRTC 0x1A bit 7 as bit 5

inline int interval_end(int start, int end_bits, int mask)
{
    int end = start;
    while ((end & mask) != end_bits)
        ++end;
    return end;
}

}  // namespace sim
