// The Mode X capture reads what the program wrote over the mode 13h that the BIOS set,
// although the mode set re-timed 13h at once: every write set of the table, played over
// mode 13h with the re-timing at the set and over the BIOS's own mode 13h, is captured
// alike, register by register and bit by bit.
#include "resident_fixture.h"
#include "timing/capture.h"
#include <iterator>

namespace {

// A program's write to a port: value, or, with keep set, a read-modify-write that keeps
// the bits of keep of what the register held and sets those of value.
struct PortWrite {
    uint16_t port;
    uint8_t value;
    uint8_t keep = 0;
};

const PortWrite Unchain[] = {{0x3C4, 0x04}, {0x3C5, 0x06}, {0x3D4, 0x14},
                             {0x3D5, 0x00}, {0x3D4, 0x17}, {0x3D5, 0xE3}};
std::vector<PortWrite> unchained(std::vector<PortWrite> more) {
    std::vector<PortWrite> writes(std::begin(Unchain), std::end(Unchain));
    writes.insert(writes.end(), more.begin(), more.end());
    return writes;
}
std::vector<PortWrite> crtc(std::vector<std::pair<uint8_t, uint8_t>> values) {
    std::vector<PortWrite> writes;
    for (auto [index, value] : values) {
        writes.push_back({0x3D4, index});
        writes.push_back({0x3D5, value});
    }
    return writes;
}
// CRTC register index: its bits of keep kept, those of value set.
std::vector<PortWrite> crtc_modify(uint8_t index, uint8_t keep, uint8_t value) {
    return {{0x3D4, index}, {0x3D5, value, keep}};
}
std::vector<PortWrite> operator+(std::vector<PortWrite> a, const std::vector<PortWrite>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The vertical timings of the tweak tables: 480 lines of 525 and 448 of 525, both
// opened with CRTC 11h's protection bit cleared and closed with it set again.
const std::vector<std::pair<uint8_t, uint8_t>> Vertical480 = {
    {0x11, 0x2C}, {0x06, 0x0D}, {0x07, 0x3E}, {0x09, 0x41}, {0x10, 0xEA},
    {0x11, 0xAC}, {0x12, 0xDF}, {0x15, 0xE7}, {0x16, 0x06}};
const std::vector<std::pair<uint8_t, uint8_t>> Vertical448 = {
    {0x11, 0x2C}, {0x06, 0x0B}, {0x07, 0x3E}, {0x09, 0x41}, {0x10, 0xDA},
    {0x11, 0x9C}, {0x12, 0xBF}, {0x15, 0xC7}, {0x16, 0x04}};
// The horizontal timings: 90 characters on the 28 MHz clock, 64 on the 25 MHz one.
const std::vector<std::pair<uint8_t, uint8_t>> Horizontal360 = {
    {0x11, 0x2C}, {0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A},
    {0x03, 0x8E}, {0x04, 0x5E}, {0x05, 0x8A}, {0x13, 0x2D}};
const std::vector<std::pair<uint8_t, uint8_t>> Horizontal256 = {
    {0x11, 0x2C}, {0x00, 0x5F}, {0x01, 0x3F}, {0x02, 0x40},
    {0x03, 0x82}, {0x04, 0x4A}, {0x05, 0x9A}, {0x13, 0x20}};

struct WriteSet {
    const char* name;
    std::vector<PortWrite> writes;
};

void PrintTo(const WriteSet& w, std::ostream* os) { *os << w.name; }

const WriteSet WriteSets[] = {
    {"mode_13h_as_the_bios_set_it", {}},
    {"unchained_320x200", unchained({})},
    {"tweak_320x240", unchained({{0x3C2, 0xE3}}) + crtc(Vertical480)},
    {"tweak_360x240", unchained({{0x3C2, 0xE7}}) + crtc(Horizontal360) + crtc(Vertical480)},
    {"tweak_256x224", unchained({{0x3C2, 0xE3}}) + crtc(Horizontal256) + crtc(Vertical448)},
    {"tweak_256x240", unchained({{0x3C2, 0xE3}}) + crtc(Horizontal256) + crtc(Vertical480)},
    {"tweak_320x400", unchained(crtc({{0x09, 0x40}}))},
    {"tweak_360x480",
     unchained({{0x3C2, 0xE7}}) + crtc(Horizontal360) + crtc(Vertical480) + crtc({{0x09, 0x40}})},
    // The protection opened by a read-modify-write of 11h, the vertical sync end kept.
    {"horizontal_only_after_an_11h_unlock",
     crtc_modify(0x11, 0x7F, 0x00) + std::vector<PortWrite>{{0x3C2, 0xE7}} +
         crtc(
             {{0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A}, {0x03, 0x8E}, {0x04, 0x5E}, {0x05, 0x8A}})},
    {"09h_alone_rows_of_one_line", crtc({{0x09, 0x40}})},
    {"09h_alone_rows_of_four_lines", crtc({{0x09, 0x43}})},
    // 480 lines by their low byte and rows of one line: bit 8 of the display end
    // stays in 07h as the BIOS set it.
    {"12h_and_09h_without_07h", crtc({{0x12, 0xDF}, {0x09, 0x40}})},
    // The overflow register written whole, its display end bit 8 cleared as the
    // re-timing's is; and one bit of it changed by a read-modify-write.
    {"64_lines_with_07h_written_whole",
     crtc_modify(0x11, 0x7F, 0x00) + crtc({{0x12, 0x3F}, {0x07, 0x1D}, {0x09, 0x40}})},
    {"line_compare_bit_8_cleared_in_07h", crtc_modify(0x07, 0xEF, 0x00)},
    // Blanking that ends where it starts, and each row scanned twice.
    {"zero_length_blanking_with_double_scan_written_whole",
     crtc({{0x03, 0x90}, {0x05, 0x00}, {0x09, 0xC0}})},
    {"zero_length_blanking_with_double_scan_set_in_09h",
     crtc({{0x03, 0x90}, {0x05, 0x00}}) + crtc_modify(0x09, 0x7F, 0x80)},
};

class CaptureOverMode13h : public ResidentFixture, public ::testing::WithParamInterface<WriteSet> {
protected:
    void play(const WriteSet& set) {
        for (const PortWrite& w : set.writes) {
            uint8_t value = w.value;
            if (w.keep != 0) value = uint8_t((pc.in8(w.port) & w.keep) | w.value);
            pc.out8(w.port, value);
        }
    }

    // The 19 fields of a captured record as -i reports them, in its order.
    static std::vector<int32_t> reported(const ModeEntry& e) {
        return {e.Width,       e.Height,     e.HTotal,    e.HDispEnd,  e.HBlankStart,
                e.HSyncStart,  e.HSyncEnd,   e.HBlankEnd, e.VTotal,    e.VDispEnd,
                e.VBlankStart, e.VSyncStart, e.VSyncEnd,  e.VBlankEnd, e.DoubleScan,
                e.Interlace,   e.DotClockHZ, e.HorzHZ,    e.VertHZ};
    }
};

// The capture after the wait equals the capture of the BIOS's mode 13h, which nothing
// re-timed, with the same writes over it; and the monitor is on 15 kHz throughout.
TEST_P(CaptureOverMode13h, EqualsTheCaptureOverTheBiosMode13h) {
    const WriteSet& set = GetParam();
    options().VgaHookEnabled = 0;
    int10(0x0013);
    play(set);
    ModeEntry unretimed{};
    capture_crtc_timing(unretimed);

    options().VgaHookEnabled = 1;
    int10(0x0013);
    EXPECT_LT(pc.monitor().hfreq_hz, 20000) << "from the mode set on";
    play(set);
    for (int tick = 0; tick < options().ModeXWaitTime; ++tick) pc.tick();
    ASSERT_EQ(block().ModeXCountdown, 0);
    EXPECT_EQ(reported(block().Modes.Slot[LastModeXSlot]), reported(unretimed));
    EXPECT_LT(pc.monitor().hfreq_hz, 20000);
}

INSTANTIATE_TEST_SUITE_P(WriteSets, CaptureOverMode13h, ::testing::ValuesIn(WriteSets),
                         [](const ::testing::TestParamInfo<WriteSet>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
