// The simulated PC's port log turned into register writes: which register of which
// group received which value, in order. Index writes and reads are dropped.
#pragma once
#include "platform/sim/pc.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

enum class RegGroup : uint8_t { Crtc, Seq, Misc, Attr, Card };

struct RegWrite {
    RegGroup group;
    uint16_t index;  // register index, or the offset in the card's window
    uint32_t value;
    bool operator==(const RegWrite&) const = default;
};

inline RegWrite crtc(uint16_t index, uint32_t value) { return {RegGroup::Crtc, index, value}; }
inline RegWrite seq(uint16_t index, uint32_t value) { return {RegGroup::Seq, index, value}; }
inline RegWrite misc(uint32_t value) { return {RegGroup::Misc, 0, value}; }
inline RegWrite attr(uint16_t index, uint32_t value) { return {RegGroup::Attr, index, value}; }
inline RegWrite card(uint16_t offset, uint32_t value) { return {RegGroup::Card, offset, value}; }

inline void PrintTo(const RegWrite& w, std::ostream* os) {
    static const char* const names[] = {"crtc", "seq", "misc", "attr", "card"};
    *os << names[uint8_t(w.group)] << "[0x" << std::hex << w.index << "]=0x" << w.value << std::dec;
}

inline std::vector<RegWrite> register_writes(const std::vector<sim::PortAccess>& log,
                                             uint16_t io_base) {
    std::vector<RegWrite> out;
    uint8_t crtc_index = 0, seq_index = 0, attr_index = 0;
    bool attr_data = false;
    for (const sim::PortAccess& a : log) {
        if (a.kind == sim::PortAccess::Read) {
            if (a.port == 0x3DA) attr_data = false;
            continue;
        }
        if (a.width == 32) {
            out.push_back(card(uint16_t(a.port - io_base), a.value));
            continue;
        }
        uint8_t v = uint8_t(a.value);
        switch (a.port) {
        case 0x3D4:
        case 0x3B4: crtc_index = v; break;
        case 0x3D5:
        case 0x3B5: out.push_back(crtc(crtc_index, v)); break;
        case 0x3C4: seq_index = v; break;
        case 0x3C5: out.push_back(seq(seq_index, v)); break;
        case 0x3C2: out.push_back(misc(v)); break;
        case 0x3C0:
            if (attr_data)
                out.push_back(attr(attr_index, v));
            else
                attr_index = v;
            attr_data = !attr_data;
            break;
        default: ADD_FAILURE() << "write to unexpected port 0x" << std::hex << a.port;
        }
    }
    return out;
}
