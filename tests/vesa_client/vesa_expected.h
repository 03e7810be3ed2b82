// What the VESA client must report for every mode the system offers by default, and
// for the standard numbers that stand for two of them, on any machine: the library's search finds the mode itself, the mode set succeeds, the
// line length is the screen's (or the wider one asked for), and after each flip the
// card scans the page it was flipped to, each fetched line where the client drew it.
// The interlaced modes' video processor steps two picture lines per line it fetches,
// so half the page's lines are seen in one pass. Host test code.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vesa_expected {

struct OfferedMode {
    uint16_t Mode;
    uint16_t Width, Height;
    uint8_t Bytes;
    bool Interlaced;
};
inline constexpr OfferedMode Offered[] = {
    {0x105, 1024, 768, 1, false}, {0x117, 1024, 768, 2, false}, {0x122, 640, 200, 1, false},
    {0x123, 640, 200, 2, false},  {0x124, 640, 476, 1, true},   {0x125, 640, 476, 2, true},
    {0x126, 320, 200, 1, false},  {0x127, 320, 200, 2, false},  {0x128, 640, 240, 1, false},
    {0x129, 640, 240, 2, false},  {0x12A, 640, 480, 1, true},   {0x12B, 640, 480, 2, true},
    {0x12C, 320, 240, 1, false},  {0x12D, 320, 240, 2, false},  {0x12E, 384, 224, 1, false},
    {0x12F, 384, 224, 2, false},  {0x130, 256, 240, 1, false},  {0x131, 256, 240, 2, false},
};

// A report value by its key ("122.flip0.start"), if the client printed it.
using Lookup = std::function<std::optional<uint32_t>(const std::string&)>;

inline std::string key(uint16_t mode, const std::string& what) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03x.", mode);
    return prefix + what;
}

struct Expectation {
    bool Linear;
    bool VirtualWidth;  // 32 pixels wider lines through 4F06h
};

inline void expect_mode_shown(const Lookup& lookup, const OfferedMode& m, const Expectation& e) {
    SCOPED_TRACE(key(m.Mode, ""));
    auto at = [&](const std::string& what) {
        std::optional<uint32_t> value = lookup(key(m.Mode, what));
        EXPECT_TRUE(value.has_value()) << "no " << what;
        return value.value_or(0xDEADu);
    };
    EXPECT_EQ(at("found"), m.Mode);
    EXPECT_EQ(at("set.ax"), 0x004Fu);
    EXPECT_EQ(at("linear"), e.Linear ? 1u : 0u);
    EXPECT_EQ(at("triple"), 0u) << "neither card BIOS tested offers hardware triple buffering";
    uint32_t pitch = uint32_t(m.Width + (e.VirtualWidth ? 32 : 0)) * m.Bytes;
    EXPECT_EQ(at("pitch"), pitch);
    uint32_t page1 = pitch * m.Height;
    uint32_t lines = m.Interlaced ? m.Height / 2u : m.Height;
    for (const char* flip : {"flip0", "flip1", "flip2"}) {
        SCOPED_TRACE(flip);
        std::string f = std::string(flip) + ".";
        uint32_t start = std::string(flip) == "flip1" ? 0 : page1;
        EXPECT_EQ(at(f + "ax"), 0x004Fu);
        EXPECT_EQ(at(f + "start"), start);
        EXPECT_EQ(at(f + "pm") * 4, start) << "the protected-mode routine's address rule";
        EXPECT_EQ(at(f + "stride"), m.Interlaced ? 2 * pitch : pitch);
        EXPECT_EQ(at(f + "shown"), lines);
        EXPECT_EQ(at(f + "bad"), 0u) << "first bad fetched line " << at(f + "firstbad");
    }
    EXPECT_NE(at("flip2.flipped"), 0u);
    if (m.Bytes == 1) {
        EXPECT_EQ(at("palette.wrong"), 0u);
    }
}

inline void expect_every_mode_shown(const Lookup& lookup, const Expectation& e) {
    for (const OfferedMode& m : Offered) expect_mode_shown(lookup, m, e);
}

// A VBE 1.2 program setting 101h and 111h by number: with the option on it gets the
// 640x480 interlaced modes of 8 and 16 bits per pixel under those numbers; without it
// the mode information is refused and the program finds no mode (the client's
// refusal 2).
inline constexpr OfferedMode StandardNumbers[] = {{0x101, 640, 480, 1, true},
                                                  {0x111, 640, 480, 2, true}};
constexpr uint32_t RefusedNotFound = 2;

inline void expect_standard_numbers(const Lookup& lookup, const Expectation& e, bool option_on) {
    for (const OfferedMode& m : StandardNumbers) {
        if (option_on) {
            expect_mode_shown(lookup, m, e);
            continue;
        }
        SCOPED_TRACE(key(m.Mode, ""));
        EXPECT_EQ(lookup(key(m.Mode, "found")), std::optional<uint32_t>(0));
        EXPECT_EQ(lookup(key(m.Mode, "refused")), std::optional<uint32_t>(RefusedNotFound));
        EXPECT_EQ(lookup(key(m.Mode, "set.ax")), std::nullopt);
    }
}

}  // namespace vesa_expected
