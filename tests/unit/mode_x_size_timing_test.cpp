// Every Mode X tweak of the shared table, set over mode 13h on each monitor the
// installer is given: the capture after the wait finds the program's picture, and the
// monitor receives a timing made for that size, in the monitor's range, holding the
// whole picture (the 400- and 480-line ones as interlaced frames sent every other row).
// The table of what was captured and sent is printed for the record.
#include "installer_run_fixture.h"
#include "tests/client/mode_x_tweaks.h"
#include "timing/range_check.h"
#include <cstdio>
#include <string>

namespace {

class ModeXSizeTiming : public InstallerRun {
protected:
    // What "-i" printed after label, as a number.
    int reported(const std::string& label) {
        size_t at = pc.console().find(label);
        EXPECT_NE(at, std::string::npos) << label;
        return at == std::string::npos ? -1 : std::stoi(pc.console().substr(at + label.size()));
    }

    void set_tweak(const ModeXTweak& tweak) {
        int10(0x0013);
        play_mode_x_tweak(tweak, [this](uint16_t port, uint8_t value) { pc.out8(port, value); });
        for (int tick = 0; tick < 6; ++tick) pc.tick();
    }

    // The offset the tweak gives CRTC 13h, the BIOS's when it writes none.
    static uint8_t program_offset(const ModeXTweak& tweak) {
        uint8_t offset = 0x28;
        for (uint8_t i = 0; i < tweak.CrtcCount; ++i)
            if (tweak.Crtc[i].Index == 0x13) offset = tweak.Crtc[i].Value;
        return offset;
    }
};

const char* const Monitors[] = {"generic_15", "arcade_15", "pal", "ntsc"};

TEST_F(ModeXSizeTiming, EveryTweakGetsATimingOfItsSizeInRangeOnEveryMonitor) {
    std::printf("%-10s %-8s %-10s %-50s\n", "monitor", "tweak", "-i", "the monitor receives");
    for (const char* monitor : Monitors) {
        MonitorRange range{};
        ASSERT_EQ(monitor_range_of(monitor, range), nullptr);
        install({std::string("-r") + monitor});
        for (const ModeXTweak& tweak : ModeXTweaks) {
            SCOPED_TRACE(std::string(monitor) + " " + tweak.Name);
            set_tweak(tweak);
            sim::MonitorView view = pc.monitor();
            uint8_t offset = pc.crtc(0x13);
            uint8_t rows = uint8_t((pc.crtc(0x09) & 0x1F) + 1);
            pc.push_keys(" ");
            run({"-i"});
            int width = reported("Actual Width. ");
            int height = reported("Actual Height ");
            // Two dots a pixel; rows of one line.
            EXPECT_EQ(width, 2 * tweak.Width);
            EXPECT_EQ(height, tweak.Height);
            EXPECT_EQ(pc.console().find("Shown with"), std::string::npos);

            bool in_range = rates_in_range({view.hfreq_hz, view.vfreq_hz}, range) != 0;
            EXPECT_TRUE(in_range);
            EXPECT_EQ(view.active_width, width);
            // A picture taller than a field goes out every other row: each field the
            // CRTC steps two rows of memory a line.
            bool every_other_row = view.active_height * 2 == height;
            if (every_other_row)
                EXPECT_EQ(offset, uint8_t(program_offset(tweak) << 1));
            else
                EXPECT_EQ(view.active_height, height);
            EXPECT_EQ(rows, 1) << "each row scanned once";
            char sent[96];
            std::snprintf(sent, sizeof sent,
                          "active=%dx%d%s htotal=%d vtotal=%d %.1f Hz %.2f Hz %s",
                          view.active_width, view.active_height,
                          every_other_row ? " (every other row)" : "", view.htotal, view.vtotal,
                          view.hfreq_hz, view.vfreq_hz, in_range ? "range=ok" : "range=OUT");
            std::printf("%-10s %-8s %4dx%-5d %s\n", monitor, tweak.Name, width, height, sent);
        }
        run({"-u"});
    }
}

// A size nothing was made for keeps the fallback, and -i says which timing it was.
TEST_F(ModeXSizeTiming, ASizeWithoutATimingSaysItWasShownWithTheFallback) {
    install();
    int10(0x0013);
    // 64 lines shown as rows of one: a height no scan of generic_15 holds. The display
    // end's bit 8 goes out of the overflow register too, opened by a read-modify-write.
    pc.out8(0x3D4, 0x11);
    pc.out8(0x3D5, uint8_t(pc.in8(0x3D5) & 0x7F));
    for (auto [index, value] :
         {std::pair<uint8_t, uint8_t>{0x09, 0x40}, {0x12, 0x3F}, {0x07, 0x1D}}) {
        pc.out8(0x3D4, index);
        pc.out8(0x3D5, value);
    }
    for (int tick = 0; tick < 6; ++tick) pc.tick();
    EXPECT_EQ(pc.monitor().active_width, 640);
    EXPECT_EQ(pc.monitor().active_height, 200);
    pc.push_keys(" ");
    run({"-i"});
    EXPECT_NE(pc.console().find("Actual Height 64\n"), std::string::npos);
    EXPECT_NE(pc.console().find("\nShown with... the 640x200 fallback: no timing "
                                "holds this size\n"),
              std::string::npos)
        << pc.console();
}

}  // namespace
