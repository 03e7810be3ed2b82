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
            std::snprintf(sent, sizeof sent, "active=%dx%d%s htotal=%d vtotal=%d %.1f Hz %.2f Hz %s",
                          view.active_width, view.active_height,
                          every_other_row ? " (every other row)" : "", view.htotal, view.vtotal,
                          view.hfreq_hz, view.vfreq_hz, in_range ? "range=ok" : "range=OUT");
            std::printf("%-10s %-8s %4dx%-5d %s\n", monitor, tweak.Name, width, height, sent);
        }
        run({"-u"});
    }
}

// A later -r makes the pictures' timings again for the new monitor: the resident copy
// then shows them at its rates.
TEST_F(ModeXSizeTiming, ALaterMonitorOptionMakesThemAgain) {
    install();
    const ModeXTweak* tweak = find_mode_x_tweak("360x240");
    ASSERT_NE(tweak, nullptr);
    set_tweak(*tweak);
    EXPECT_EQ(pc.monitor().vtotal, 261);  // generic_15's 60 Hz
    run({"-rpal"});
    set_tweak(*tweak);
    EXPECT_EQ(pc.monitor().active_width, 720);
    EXPECT_EQ(pc.monitor().vtotal, 312);  // pal's 50 Hz
    EXPECT_NEAR(pc.monitor().vfreq_hz, 50, 0.1);
}

// Sizes of their own that no timing was made for are held in the smallest made timing
// that is as wide and as tall: the picture's display and blanking end where it does,
// and the sync pulses move back by half of what it leaves, so it sits centred.
constexpr TweakRegister Crtc336x240[] = {{0x11, 0x2C}, {0x00, 0x6B}, {0x01, 0x53}, {0x02, 0x54},
                                         {0x03, 0x8E}, {0x04, 0x5C}, {0x05, 0x8A}, {0x13, 0x2A},
                                         {0x06, 0x0D}, {0x07, 0x3E}, {0x10, 0xEA}, {0x12, 0xDF},
                                         {0x15, 0xE7}, {0x16, 0x06}, {0x09, 0x41}, {0x11, 0xAC}};
// 300 rows of two lines: 600 of the 625 the frame has.
constexpr TweakRegister Crtc320x300[] = {{0x11, 0x2C}, {0x06, 0x6F}, {0x07, 0xF0}, {0x10, 0x5B},
                                         {0x12, 0x57}, {0x15, 0x5B}, {0x16, 0x6B}, {0x09, 0x61},
                                         {0x11, 0xAD}};
struct HeldCase {
    ModeXTweak tweak;
    int16_t holder_width, holder_height;  // the made timing that holds it
};
const HeldCase HeldCases[] = {
    {{"336x240", 336, 240, mode_x_tweak::Misc28MHz480, Crtc336x240, 16}, 720, 240},
    {{"320x300", 320, 300, 0, Crtc320x300, 9}, 640, 350},
};

TEST_F(ModeXSizeTiming, ASizeOfItsOwnIsHeldCentredInALargerTiming) {
    sim::ProgramCopy& copy = install();
    MonitorRange range{};
    ASSERT_EQ(monitor_range_of("generic_15", range), nullptr);
    for (const HeldCase& c : HeldCases) {
        SCOPED_TRACE(c.tweak.Name);
        set_tweak(c.tweak);
        TimingRecord holder{};
        for (TimingRecord made : copy.state->Block.ModeXTimings)
            if (made.Width == c.holder_width && made.Height == c.holder_height) holder = made;
        ASSERT_NE(holder.Width, 0);
        sim::MonitorView view = pc.monitor();
        EXPECT_TRUE(rates_in_range({view.hfreq_hz, view.vfreq_hz}, range));
        int width = 2 * c.tweak.Width;
        int lines = holder.Interlace ? c.tweak.Height / 2 : c.tweak.Height;
        EXPECT_EQ(view.active_width, width);
        EXPECT_EQ(view.active_height, lines);
        EXPECT_EQ(view.htotal, holder.HTotal);
        EXPECT_EQ(view.vtotal, holder.VTotal);
        EXPECT_EQ(view.hsync_start, holder.HSyncStart - (holder.HDispEnd - width) / 2 / 8 * 8);
        EXPECT_EQ(view.vsync_start, holder.VSyncStart - (holder.VDispEnd - lines) / 2);
    }
}

// A picture wider than every made timing keeps mode 13h's, and -i says so.
TEST_F(ModeXSizeTiming, ASizeNoTimingHoldsSaysItWasShownWithTheFallback) {
    install();
    int10(0x0013);
    // 100 characters shown, 800 dots: wider than every timing made.
    for (auto [index, value] :
         {std::pair<uint8_t, uint8_t>{0x11, 0x2C}, {0x00, 0x6B}, {0x01, 0x63}, {0x11, 0xAC}}) {
        pc.out8(0x3D4, index);
        pc.out8(0x3D5, value);
    }
    for (int tick = 0; tick < 6; ++tick) pc.tick();
    EXPECT_EQ(pc.monitor().active_width, 640);
    EXPECT_EQ(pc.monitor().active_height, 200);
    pc.push_keys(" ");
    run({"-i"});
    EXPECT_NE(pc.console().find("Actual Width. 800\n"), std::string::npos);
    EXPECT_NE(pc.console().find("\nShown with... the 640x200 fallback: no timing holds this "
                                "size\n"),
              std::string::npos)
        << pc.console();
}

// The 320x400 unchained picture on the monitor: every second row of it, from the top
// to the bottom, the CRTC stepping two rows of memory a line.
TEST_F(ModeXSizeTiming, The320x400PictureShowsEverySecondRowTopToBottom) {
    install();
    set_tweak(*find_mode_x_tweak("320x400"));
    // Row y in colour y mod 256, 256 distinct colours; unchained, pixel x of row y lies
    // at plane x mod 4 of address 80 y + x / 4, that is byte 320 y + x.
    pc.out8(0x3C8, 0);
    for (int i = 0; i < 256; ++i) {
        pc.out8(0x3C9, uint8_t(i & 63));
        pc.out8(0x3C9, uint8_t(i >> 6));
        pc.out8(0x3C9, 0);
    }
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 320; ++x) pc.video_memory()[y * 320 + x] = uint8_t(y);
    sim::Picture picture = pc.picture();
    ASSERT_GT(picture.width, 0);
    auto colour = [](int index) {
        // The DAC's six bits scaled to eight, rounded, as the picture shows them.
        auto widen = [](int six) { return uint8_t((six * 255 + 31) / 63); };
        return sim::Rgb{widen(index & 63), widen(index >> 6), 0};
    };
    std::vector<int> shown;
    for (int y = 0; y < picture.height; ++y) {
        sim::Rgb dot = picture.at(picture.width / 2, y);
        for (int index = 0; index < 256; ++index) {
            if (dot == colour(index) && (shown.empty() || shown.back() != index)) {
                shown.push_back(index);
                break;
            }
        }
    }
    std::vector<int> every_second_row;
    for (int row = 0; row < 400; row += 2) every_second_row.push_back(row % 256);
    EXPECT_EQ(shown, every_second_row);
}

}  // namespace
