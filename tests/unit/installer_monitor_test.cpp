// The monitor option: every built-in size and the fallback timing made for the monitor
// by the generator, so that each mode the system re-times reaches it in range; sizes
// it cannot make leave the list; the resident copy keeps the monitor for later runs.
#include "installer_run_fixture.h"
#include "tests/expected/expected_text.h"
#include "timing/builtin_timings.h"
#include "timing/range_check.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

class MonitorOption : public InstallerRun {
protected:
    const ResidentBlock& block(const sim::ProgramCopy& copy) { return copy.state->Block; }

    static MonitorRange range_of(const std::string& monitor) {
        MonitorRange range;
        EXPECT_EQ(monitor_range_of(monitor.c_str(), range), nullptr) << monitor;
        return range;
    }

    bool monitor_in_range(const MonitorRange& range) {
        sim::MonitorView view = pc.monitor();
        return rates_in_range({view.hfreq_hz, view.vfreq_hz}, range) != 0;
    }

    // The added modes the resident copy offers, in slot order.
    std::vector<const ModeEntry*> added_modes(const sim::ProgramCopy& copy) {
        std::vector<const ModeEntry*> modes;
        for (uint16_t i = 0; i < ModeSlots; ++i) {
            const ModeEntry& slot = block(copy).Modes.Slot[i];
            if (slot.ModeNumber != NoMode && slot.ModeNumber >= 0x120) modes.push_back(&slot);
        }
        return modes;
    }

    // Sets each mode and checks what the monitor receives: every added mode, then every
    // VGA mode the hook re-times, mode 13h both at its set and after the Mode X wait.
    void expect_every_mode_in_range(const sim::ProgramCopy& copy, const MonitorRange& range) {
        for (const ModeEntry* mode : added_modes(copy)) {
            SCOPED_TRACE(mode->ModeNumber);
            EXPECT_EQ(int10(0x4F02, uint16_t(0x4000 | mode->ModeNumber)).AX, 0x004F);
            EXPECT_TRUE(monitor_in_range(range));
            EXPECT_EQ(pc.monitor().active_width, mode->Width);
        }
        for (uint16_t vga : {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x0D, 0x0E, 0x0F,
                             0x10, 0x11, 0x12, 0x13}) {
            SCOPED_TRACE(vga);
            int10(vga);
            EXPECT_TRUE(monitor_in_range(range)) << "at the mode set";
            for (int tick = 0; tick < 6; ++tick) pc.tick();
            EXPECT_TRUE(monitor_in_range(range)) << "after the Mode X wait";
        }
    }
};

class PresetMonitor : public MonitorOption, public ::testing::WithParamInterface<const char*> {};

TEST_P(PresetMonitor, EveryModeTheSystemReTimesReachesItInRange) {
    sim::ProgramCopy& resident = install({std::string("-r") + GetParam()});
    EXPECT_EQ(added_modes(resident).size(), 16u) << "every built-in size in both depths";
    expect_every_mode_in_range(resident, range_of(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetMonitor,
                         ::testing::Values("generic_15", "arcade_15", "pal", "ntsc"));

// A monitor of 224 to 240 progressive lines and no interlace: the 200-line sizes and the
// two interlaced ones cannot be made; the four others keep their order and take the
// mode numbers from 122h on, and the first of them stands in for the sizes left out.
constexpr char NarrowMonitor[] =
    "15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,0.192,1.024,0,0,224,240,0,0";

TEST_F(MonitorOption, SizesTheGeneratorCannotMakeLeaveTheList) {
    sim::ProgramCopy& resident = install({std::string("-r:") + NarrowMonitor});
    for (const char* size : {"640x200", "640x476", "320x200", "640x480"})
        EXPECT_NE(pc.console().find(std::string("No ") + size + " timing for this monitor ("),
                  std::string::npos)
            << size;
    std::vector<const ModeEntry*> modes = added_modes(resident);
    const int16_t sizes[][2] = {{640, 240}, {320, 240}, {384, 224}, {256, 240}};
    ASSERT_EQ(modes.size(), 8u);
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i]->ModeNumber, 0x122 + i);
        EXPECT_EQ(modes[i]->Width, sizes[i / 2][0]);
        EXPECT_EQ(modes[i]->Height, sizes[i / 2][1]);
    }
    EXPECT_EQ(block(resident).Modes.Slot[10].ModeNumber, NoMode);
    EXPECT_EQ(block(resident).FallbackTiming.Height, 240);
    expect_every_mode_in_range(resident, range_of(NarrowMonitor));
}

struct RefusedMonitor {
    const char* word;
    const char* message;
};
const RefusedMonitor RefusedMonitors[] = {
    {"-rnosuch", "Invalid -r option: unknown monitor preset\n"},
    {"-r15625-15750,49.50-65.00", "Invalid -r option: a monitor range is 16 fields: HfreqMin-"
                                  "HfreqMax, VfreqMin-VfreqMax, then 12 more\n"},
    // 31 kHz and 400 to 470 lines: no built-in height.
    {"-r31000-32000,50.00-70.00,0.600,3.800,1.900,0.300,0.060,1.000,0,0,400,470,0,0",
     "Invalid -r option: no built-in size can be made for this monitor\n"},
};

TEST_F(MonitorOption, AMonitorThatCannotBeServedIsRefusedAndChangesNothing) {
    sim::ProgramCopy& resident = install();
    std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&block(resident)),
                                reinterpret_cast<const uint8_t*>(&block(resident) + 1));
    for (const RefusedMonitor& c : RefusedMonitors) {
        SCOPED_TRACE(c.word);
        run({c.word});
        EXPECT_EQ(pc.console().find(c.message), 0u) << pc.console();
        EXPECT_NE(pc.console().find("Status:-\n"), std::string::npos) << "the walk went on";
        EXPECT_EQ(pc.console().find("monitor ="), std::string::npos);
        std::vector<uint8_t> after(reinterpret_cast<const uint8_t*>(&block(resident)),
                                   reinterpret_cast<const uint8_t*>(&block(resident) + 1));
        EXPECT_EQ(after, before);
    }
}

TEST_F(MonitorOption, TheResidentCopyKeepsTheMonitorForLaterRuns) {
    sim::ProgramCopy& resident = install({"-rPAL"});
    const MonitorInForce& monitor = block(resident).Monitor;
    EXPECT_EQ(std::string(MonitorPresets[monitor.Preset - 1].Name), "pal");
    EXPECT_EQ(monitor.LineRateMin, 1562500u);
    EXPECT_EQ(monitor.LineRateMax, 1562500u);
    EXPECT_EQ(monitor.FrameRateMin, 5000u);
    EXPECT_EQ(monitor.FrameRateMax, 5000u);
    run({"-x2"});
    // The PAL rates cannot carry the card's own 1024x768 modes: -r turned them off.
    EXPECT_EQ(pc.console(),
              expected_text::status({{"original VESA 1024x768", "off"}, {"center_x", "2"}}) +
                  "\t monitor = pal\n");
    pc.push_keys(std::string(20, ' '));
    run({"-l"});
    EXPECT_EQ(pc.console().find("Modes made for the monitor pal\n\n\noriginal VESA mode 105"), 0u);

    run({std::string("-r") + NarrowMonitor});
    EXPECT_EQ(monitor.Preset, OwnMonitorRange);
    EXPECT_NE(pc.console().find("\t monitor = 15625.00-15750.00 Hz, 49.50-65.00 Hz\n"),
              std::string::npos);
}

TEST_F(MonitorOption, WithoutItTheTableIsTheBuiltInOne) {
    sim::ProgramCopy& resident = install();
    EXPECT_EQ(block(resident).Monitor.Preset, NoMonitor);
    EXPECT_EQ(pc.console().find("monitor"), std::string::npos);
    EXPECT_EQ(std::memcmp(&block(resident).FallbackTiming, &DefaultTiming, sizeof DefaultTiming),
              0);
}

}  // namespace
