// The VESA client on the simulated PC (a VBE 3.0 card BIOS with a protected-mode
// table): every offered 8- and 16-bit mode is found by the library's search, set,
// drawn on two pages at the line length the driver computed, and flipped with 4F07h;
// the card then scans each page's lines where the client wrote them.
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include "platform/sim/pc.h"
#include "tests/vesa_client/vesa_client.h"
#include "vesa_client_sim.h"

namespace {

using Readings = std::map<std::string, uint32_t>;

Readings parse(const std::string& text)
{
    Readings readings;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq != std::string::npos) readings[line.substr(0, eq)] = uint32_t(std::stoul(line.substr(eq + 1), nullptr, 16));
    }
    return readings;
}

struct OfferedMode {
    uint16_t Mode;
    uint16_t Width, Height;
    uint8_t Bytes;
    bool Interlaced;   // the card fetches every other picture line for a field
};
constexpr OfferedMode Offered[] = {
    {0x105, 1024, 768, 1, false}, {0x117, 1024, 768, 2, false}, {0x122, 640, 200, 1, false},
    {0x123, 640, 200, 2, false},  {0x124, 640, 476, 1, true},   {0x125, 640, 476, 2, true},
    {0x126, 320, 200, 1, false},  {0x127, 320, 200, 2, false},  {0x128, 640, 240, 1, false},
    {0x129, 640, 240, 2, false},  {0x12A, 640, 480, 1, true},   {0x12B, 640, 480, 2, true},
    {0x12C, 320, 240, 1, false},  {0x12D, 320, 240, 2, false},  {0x12E, 384, 224, 1, false},
    {0x12F, 384, 224, 2, false},  {0x130, 256, 240, 1, false},  {0x131, 256, 240, 2, false},
};

struct DriverCase {
    const char* Name;
    VesaRun Run;
    bool Linear;
};
const DriverCase Drivers[] = {
    {"vbe3_linear", {VesaDriver::Vesa3, false, false}, true},
    {"vbe3_linear_wide", {VesaDriver::Vesa3, true, false}, true},
    {"vbe2_banked_wide", {VesaDriver::Vesa2Banked, true, false}, false},
    {"vbe1_banked", {VesaDriver::Vesa1, false, false}, false},
};

void PrintTo(const DriverCase& c, std::ostream* out) { *out << c.Name; }

std::string key(uint16_t mode, const std::string& what)
{
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03x.", mode);
    return prefix + what;
}

class VesaClientSim : public ::testing::TestWithParam<DriverCase> {
protected:
    sim::Pc pc;

    Readings run_client() {
        EXPECT_TRUE(pc.run_program({}).resident);
        vesa_client_output().clear();
        vesa_client_run(GetParam().Run);
        return parse(vesa_client_output());
    }
};

TEST_P(VesaClientSim, EveryModeShowsEachPageWhereTheClientDrewIt) {
    Readings r = run_client();
    EXPECT_EQ(r["000.version"], 0x0300u);
    for (const OfferedMode& m : Offered) {
        SCOPED_TRACE(key(m.Mode, ""));
        auto at = [&](const std::string& what) {
            auto it = r.find(key(m.Mode, what));
            EXPECT_NE(it, r.end()) << "no " << what;
            return it == r.end() ? 0xDEADu : it->second;
        };
        EXPECT_EQ(at("found"), m.Mode);
        EXPECT_EQ(at("set.ax"), 0x004Fu);
        EXPECT_EQ(at("linear"), GetParam().Linear ? 1u : 0u);
        uint32_t pitch = uint32_t(m.Width + (GetParam().Run.VirtualWidth ? 32 : 0)) * m.Bytes;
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
            EXPECT_EQ(at(f + "bad"), 0u) << "first bad scanned line " << at(f + "firstbad");
        }
        EXPECT_NE(at("flip2.flipped"), 0u);
        if (m.Bytes == 1) EXPECT_EQ(at("palette.wrong"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, VesaClientSim, ::testing::ValuesIn(Drivers),
                         [](const ::testing::TestParamInfo<DriverCase>& info) { return info.param.Name; });

}  // namespace
