// What the hardware needs of the order of a timing's register writes, and nothing
// more: CRTC 11h bit 7 write-protects 00h to 07h, so 11h is opened before the first of
// them and closed after the last; the high bits of a value, kept in a register it
// shares with others (07h, 09h, 05h, the card's 1Ah and 1Bh), land after its low byte,
// so that the value is whole once its own writes are done; the video processor takes a
// new screen size only at its restart, so vidScreenSize goes in before it. Which other
// writes come in which order is the sequence's own business: tests pin the values.
#pragma once
#include "hw/voodoo_registers.h"
#include "tests/unit/register_writes.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace write_order {

constexpr uint16_t ProtectIndex = 0x11;
constexpr uint32_t ProtectBit = 0x80;
constexpr uint16_t LastProtected = 0x07;

// A register's high bits and the registers whose low byte they extend.
struct HighBits {
    uint16_t index;
    std::vector<uint16_t> low_bytes;
};
inline const HighBits SharedHighBits[] = {
    {0x07, {0x06, 0x12, 0x15, 0x10}},        // bits 8 and 9 of the vertical values
    {0x09, {0x15}},                          // vertical blanking start bit 9
    {0x05, {0x03}},                          // horizontal blanking end bit 5
    {0x1A, {0x00, 0x01, 0x02, 0x03, 0x04}},  // the horizontal values' bit 8
    {0x1B, {0x06, 0x12, 0x15, 0x10}},        // the vertical values' bit 10
};

// The place of the last write of a register, -1 when it is not written.
inline int last_write(const std::vector<RegWrite>& writes, RegGroup group, uint16_t index) {
    int last = -1;
    for (size_t i = 0; i < writes.size(); ++i)
        if (writes[i].group == group && writes[i].index == index) last = int(i);
    return last;
}

inline bool protected_register(const RegWrite& w) {
    return w.group == RegGroup::Crtc && w.index <= LastProtected;
}

}  // namespace write_order

// Every write of CRTC 00h to 07h follows a write of 11h that cleared its bit 7, with no
// write that set it in between.
inline void expect_unprotected_first(const std::vector<RegWrite>& writes) {
    using namespace write_order;
    bool open = false;
    for (const RegWrite& w : writes) {
        if (w.group == RegGroup::Crtc && w.index == ProtectIndex)
            open = (w.value & ProtectBit) == 0;
        if (protected_register(w)) {
            EXPECT_TRUE(open) << "CRTC 0x" << std::hex << w.index << " written while protected";
        }
    }
}

// The last write of 11h sets bit 7, after every write of 00h to 07h.
inline void expect_protected_last(const std::vector<RegWrite>& writes) {
    using namespace write_order;
    int protect = last_write(writes, RegGroup::Crtc, ProtectIndex);
    ASSERT_GE(protect, 0) << "CRTC 0x11 never written";
    EXPECT_NE(writes[size_t(protect)].value & ProtectBit, 0u) << "left unprotected";
    for (size_t i = size_t(protect) + 1; i < writes.size(); ++i)
        EXPECT_FALSE(protected_register(writes[i]))
            << "CRTC 0x" << std::hex << writes[i].index << " written after the protection";
}

// Each shared register of high bits that the writes reach is written last after the
// low bytes it extends, and a new screen size before the video processor's last restart.
inline void expect_high_bits_after_low_bytes(const std::vector<RegWrite>& writes) {
    using namespace write_order;
    for (const HighBits& h : SharedHighBits) {
        int high = last_write(writes, RegGroup::Crtc, h.index);
        if (high < 0) continue;
        for (uint16_t low : h.low_bytes) {
            int low_at = last_write(writes, RegGroup::Crtc, low);
            if (low_at >= 0) {
                EXPECT_GT(high, low_at)
                    << std::hex << "CRTC 0x" << h.index << " not written after CRTC 0x" << low;
            }
        }
    }
    int size = last_write(writes, RegGroup::Card, VidScreenSize);
    if (size >= 0) {
        EXPECT_GT(last_write(writes, RegGroup::Card, VidProcCfg), size)
            << "no video processor restart after the new screen size";
    }
}

// The whole of a re-timing sequence: opened first, the values whole, closed last.
inline void expect_timing_write_order(const std::vector<RegWrite>& writes) {
    expect_unprotected_first(writes);
    expect_high_bits_after_low_bytes(writes);
    expect_protected_last(writes);
}

inline bool written(const std::vector<RegWrite>& writes, RegGroup group, uint16_t index) {
    return write_order::last_write(writes, group, index) >= 0;
}
