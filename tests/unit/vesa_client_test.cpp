// The VESA client on the simulated PC (a VBE 3.0 card BIOS with a protected-mode
// table): every offered 8- and 16-bit mode is found by the library's search, set,
// drawn on two pages at the line length the driver computed, and flipped with 4F07h;
// the card then scans each page's lines where the client wrote them.
#include "platform/sim/pc.h"
#include "tests/vesa_client/vesa_client.h"
#include "tests/vesa_client/vesa_expected.h"
#include "vesa_client_sim.h"
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Readings = std::map<std::string, uint32_t>;

Readings parse(const std::string& text) {
    Readings readings;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            readings[line.substr(0, eq)] = uint32_t(std::stoul(line.substr(eq + 1), nullptr, 16));
    }
    return readings;
}

struct DriverCase {
    const char* Name;
    uint16_t BiosVersion;
    VesaRun Run;
    bool Linear;
};
// A VBE 3.0 card BIOS as the card's own, and one before VBE 3.0 for the library's
// VBE 2.0 linear driver, which reads the VBE 1.2 line length.
const DriverCase Drivers[] = {
    {"vbe3_linear", 0x0300, {VesaDriver::Vesa3, false, false, false, false}, true},
    {"vbe3_linear_wide", 0x0300, {VesaDriver::Vesa3, true, false, false, false}, true},
    {"vbe2_banked_wide", 0x0300, {VesaDriver::Vesa2Banked, true, false, false, false}, false},
    {"vbe1_banked", 0x0300, {VesaDriver::Vesa1, false, false, false, false}, false},
    {"vbe2_bios_vbe2_linear", 0x0200, {VesaDriver::Vesa2Linear, false, false, false, false}, true},
};

void PrintTo(const DriverCase& c, std::ostream* out) { *out << c.Name; }

sim::PcConfig bios_of(const DriverCase& c) {
    sim::PcConfig config;
    config.vbe_version = c.BiosVersion;
    return config;
}

class VesaClientSim : public ::testing::TestWithParam<DriverCase> {
protected:
    sim::Pc pc{bios_of(GetParam())};

    Readings run_client() {
        EXPECT_TRUE(pc.run_program({}).resident);
        vesa_client_output().clear();
        vesa_client_run(GetParam().Run);
        return parse(vesa_client_output());
    }
};

vesa_expected::Lookup lookup_in(const Readings& r) {
    return [&r](const std::string& k) -> std::optional<uint32_t> {
        auto it = r.find(k);
        return it == r.end() ? std::nullopt : std::optional<uint32_t>(it->second);
    };
}

TEST_P(VesaClientSim, EveryModeShowsEachPageWhereTheClientDrewIt) {
    Readings r = run_client();
    EXPECT_EQ(r["000.version"], GetParam().BiosVersion);
    vesa_expected::expect_every_mode_shown(lookup_in(r),
                                           {GetParam().Linear, GetParam().Run.VirtualWidth});
}

// A VBE 1.2 program that sets 101h and 111h by number, banked, with QUORVEL -n and
// without it.
TEST(VesaClientStandardNumbers, ShownWithTheOptionAndRefusedWithout) {
    for (bool option_on : {true, false}) {
        SCOPED_TRACE(option_on ? "-n" : "no option");
        sim::Pc pc;
        EXPECT_TRUE(pc.run_program(option_on ? std::vector<std::string>{"-n"}
                                             : std::vector<std::string>{})
                        .resident);
        vesa_client_output().clear();
        vesa_client_run({VesaDriver::Vesa1, false, false, true, true});
        Readings r = parse(vesa_client_output());
        vesa_expected::expect_standard_numbers(lookup_in(r), {false, false}, option_on);
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, VesaClientSim, ::testing::ValuesIn(Drivers),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                             return info.param.Name;
                         });

}  // namespace
