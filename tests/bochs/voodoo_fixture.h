// Runs of QUORVEL.COM and the tests' client on Bochs's Voodoo3 and Banshee models, and the
// figures that the tests compare: what the client read back from the card and the
// VGA, and what Bochs derived from the same registers in its log.
#pragma once
#include "harness/bochs_run.h"
#include "harness/guest_report.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace bochs {
// Test names and messages show the model by name.
inline void PrintTo(CardModel model, std::ostream* out) { *out << model_name(model); }
}  // namespace bochs

namespace voodoo {

// The card's registers as the client prints them.
constexpr const char* PllCtrl0 = "card.pllCtrl0";
constexpr const char* VidProcCfg = "card.vidProcCfg";
constexpr const char* VidScreenSize = "card.vidScreenSize";
constexpr const char* DesktopStride = "card.vidDesktopOverlayStride";
constexpr const char* DacMode = "card.dacMode";
constexpr const char* VgaInit0 = "card.vgaInit0";
constexpr const char* VgaInit1 = "card.vgaInit1";
constexpr uint32_t VideoProcessorOn = 0x01;
constexpr uint32_t HalfMode = 0x10;
constexpr uint32_t ExtendedCrtc = 0x40;  // vgaInit0: CRTC 0x1A/0x1B in effect
constexpr uint32_t VgaInit1ClearedBits = 0x1FE00000;
constexpr uint32_t Dac8Bit = 0x01;
// Miscellaneous output: clock select and negative sync polarities.
constexpr uint32_t MiscClockSelect = 0x0C;
constexpr uint32_t MiscPllClock = 0x0C;
constexpr uint32_t MiscFixed28MHz = 0x04;
constexpr uint32_t MiscNegativeSyncs = 0xC0;
// Sequencer clocking mode: 8-dot characters, dot clock halved.
constexpr uint32_t EightDots = 0x01;
constexpr uint32_t DotClockHalved = 0x08;

inline std::string crtc(uint8_t index) {
    const char* digits = "0123456789ABCDEF";
    return std::string("vga.crtc") + digits[index >> 4] + digits[index & 0xF];
}

using CrtcValues = std::vector<std::pair<uint8_t, uint32_t>>;

inline void expect_crtc(const bochs::Readings& vga, const CrtcValues& values) {
    for (const auto& [index, value] : values)
        EXPECT_EQ(bochs::hex(vga, crtc(index)), value) << crtc(index);
}

// What Bochs derives from the registers: the synthesiser's clock from pllCtrl0,
// and the line and frame rates from the CRTC and that clock (whole Hz, truncated;
// it has no interlace).
struct BochsView {
    std::string PllMHz;   // as Bochs prints it, three decimals
    std::string LineKHz;  // one decimal
    int FrameHz;
};

class VoodooRun : public ::testing::TestWithParam<bochs::CardModel> {
protected:
    // Runs the command lines with QUORVEL.COM, QVTUNE.COM and QCLIENT.COM on the floppy, and
    // the other programs given; every key that a report waits for is answered.
    bochs::RunResult run(const std::string& name, const std::vector<std::string>& commands,
                         const std::vector<bochs::FloppyFile>& others = {}) {
        bochs::RunSetup setup;
        setup.Card = GetParam();
        setup.Programs = {{"QUORVEL.COM", bochs::read_binary(BOCHS_QUORVEL_COM)},
                          {"QVTUNE.COM", bochs::read_binary(BOCHS_QVTUNE_COM)},
                          {"QCLIENT.COM", bochs::read_binary(BOCHS_CLIENT_COM)}};
        setup.Programs.insert(setup.Programs.end(), others.begin(), others.end());
        setup.Commands = commands;
        setup.Keys = std::string(64, ' ');
        bochs::RunResult result =
            bochs::run_bochs(name + "_" + bochs::model_name(GetParam()), setup);
        EXPECT_TRUE(result.EndedCleanly) << "Bochs ended with " << result.ExitStatus
                                         << "; its files are in " << result.Directory;
        EXPECT_TRUE(result.LoaderEnded) << result.Console;
        return result;
    }

    // Bochs logs the synthesiser's clock only when pllCtrl0 changes.
    static void expect_bochs_view(const std::vector<bochs::LogLine>& section,
                                  const BochsView& view) {
        std::vector<double> clocks = bochs::pll_clocks_mhz(section);
        ASSERT_FALSE(clocks.empty()) << "no pllCtrl0 write";
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.3f", clocks.back());
        EXPECT_EQ(printed, view.PllMHz);
        expect_bochs_rates(section, view.LineKHz, view.FrameHz);
    }

    static void expect_bochs_rates(const std::vector<bochs::LogLine>& section,
                                   const std::string& line_khz, int frame_hz) {
        std::vector<bochs::DerivedTiming> timings = bochs::derived_timings(section);
        ASSERT_FALSE(timings.empty()) << "no timing derived";
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", timings.back().HorizontalKhz);
        EXPECT_EQ(printed, line_khz);
        EXPECT_EQ(timings.back().VerticalHz, frame_hz);
    }
};

inline std::string model_label(const ::testing::TestParamInfo<bochs::CardModel>& info) {
    return bochs::model_name(info.param);
}

}  // namespace voodoo
