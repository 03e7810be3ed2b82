// What a 15 kHz set declared with -r is kept from: the card's own 1024x768 modes, user
// timings outside the monitor's range, and interlaced user timings whose frame the
// CRTC cannot count while the card scans both fields.
#include "hw/vbe.h"
#include "installer_run_fixture.h"
#include "timing/monitor_range.h"
#include "timing/range_check.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs the installer on the simulated PC with -r, -o, -t and the status options, then checks what
// the resident copy lets through. Tests install first, and later runs in the same test meet the
// copy and the timings left by the earlier ones. The result is read in three ways: through VBE
// calls, in the console text, and as the rates the simulated monitor receives.
// expect_offered(mode, true) really sets the mode, so monitor checks that follow it look at that
// mode.
class TubeRange : public InstallerRun {
protected:
    std::vector<uint16_t> listed_modes() {
        EXPECT_EQ(pc.int10_with_buffer(ProgramBuffer, 0x4F00).AX, 0x004F);
        uint32_t pointer = far_linear(ProgramBuffer) + offsetof(VbeInfoBlock, VideoModePtr);
        // A far pointer lies in memory with its offset word first and its segment two bytes above,
        // the order FarAddress takes them in.
        FarAddress list{pc.read16(pointer), pc.read16(pointer + 2)};
        std::vector<uint16_t> modes;
        // The list has no count: the word FFFFh ends it, and without it the loop would read on
        // through memory.
        for (uint32_t at = far_linear(list); pc.read16(at) != 0xFFFF; at += 2)
            modes.push_back(pc.read16(at));
        return modes;
    }

    bool listed(uint16_t mode) {
        std::vector<uint16_t> modes = listed_modes();
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    }

    // The mode is listed, answered by 4F01h and set by 4F02h, or none of them.
    void expect_offered(uint16_t mode, bool offered) {
        SCOPED_TRACE(mode);
        // VBE returns AL = 4Fh for a function it supports and AH = 0 for success or 1 for failure,
        // so a withheld mode must fail with 014Fh.
        uint16_t answer = offered ? 0x004F : 0x014F;
        EXPECT_EQ(listed(mode), offered);
        EXPECT_EQ(pc.int10_with_buffer(ProgramBuffer, 0x4F01, 0, mode).AX, answer);
        // Bit 14 asks for the linear frame buffer: mode 132h is requested as 4132h. When the call
        // succeeds the screen changes, which later monitor checks count on.
        EXPECT_EQ(pc.int10_with_buffer(ProgramBuffer, 0x4F02, uint16_t(0x4000 | mode)).AX, answer);
    }

    bool monitor_in_range(const char* monitor) {
        MonitorRange range;
        EXPECT_EQ(monitor_range_of(monitor, range), nullptr);
        sim::MonitorView view = pc.monitor();
        return rates_in_range({view.hfreq_hz, view.vfreq_hz}, range) != 0;
    }

    // Sees the last run only: text printed by one run is gone from the console after the next,
    // which the checks for absent text need.
    bool console_has(const std::string& text) {
        return pc.console().find(text) != std::string::npos;
    }
};

TEST_F(TubeRange, TheCardsOwnModesFollowTheMonitorAndComeBackWithO) {
    install();
    expect_offered(0x105, true);
    expect_offered(0x117, true);
    run({"-rpal"});
    EXPECT_TRUE(console_has("\t original VESA 1024x768 = off\n")) << pc.console();
    expect_offered(0x105, false);
    expect_offered(0x117, false);
    run({"-o"});
    EXPECT_TRUE(console_has("\t original VESA 1024x768 = on\n"));
    expect_offered(0x105, true);
    // Given together with -r, -o leaves the modes on; the next run, with -r alone, turns them off
    // again.
    run({"-rgeneric_15", "-o"});
    EXPECT_TRUE(console_has("\t original VESA 1024x768 = on\n"));
    run({"-rgeneric_15"});
    expect_offered(0x117, false);
}

TEST_F(TubeRange, WithoutAMonitorTheCardsModesStayOffered) {
    install({"-x2"});
    EXPECT_TRUE(console_has("\t original VESA 1024x768 = on\n"));
    expect_offered(0x105, true);
}

// 512x224 at 15743.6 Hz (the synthesiser's clock) and 60.09 Hz: a standard line rate that generic_15 takes and
// pal does not.
const std::vector<std::string> Record512x224 = {
    "-#",  "664", "512", "512", "560", "608", "656", "262", "224", "224",     "234",
    "236", "261", "1",   "1",   "0",   "0",   "0",   "10454400", "15745", "6009"};

TEST_F(TubeRange, ALaterMonitorWithholdsAUserTimingAndOneThatTakesItOffersItAgain) {
    install(Record512x224);
    expect_offered(0x132, true);
    // PAL's 15625 Hz with 0.5% either way ends at about 15703 Hz, below the timing's 15743.6 Hz,
    // and 60.09 Hz is far from 50 Hz, so both rates are out.
    run({"-rpal"});
    EXPECT_TRUE(console_has("User timing 512x224 withheld: line rate 15743.6 Hz, frame rate "
                            "60.09 Hz, outside the monitor's 15625.0-15625.0 Hz and "
                            "50.00-50.00 Hz (0.5% either way)\n"))
        << pc.console();
    expect_offered(0x132, false);
    expect_offered(0x133, false);
    pc.push_keys(std::string(40, ' '));
    run({"-l"});
    EXPECT_TRUE(console_has("Quorvel mode 132 [512 x 224 8]\nHorz HZ...... 15745\n"
                            "Vert HZ...... 6009\nWithheld..... not offered\n"))
        << "withheld, not deleted";
    run({"-rgeneric_15"});
    EXPECT_FALSE(console_has("withheld"));
    expect_offered(0x133, true);
    EXPECT_TRUE(monitor_in_range("generic_15"));
}

// Fields of 1,025 lines: a frame of 2,051 lines, past the 2,049 the CRTC counts while
// the Voodoo3 scans both fields.
const std::vector<std::string> Record640x464LongFields = {
    "-#",  "864", "640", "640", "728", "808", "856", "1025", "232", "232",     "241",
    "243", "1024", "1",  "1",   "0",   "1",   "0",   "13633920", "15780", "1538"};
constexpr char FieldsFrameRefusal[] =
    "with true interlace the CRTC counts frames (twice the field and one line) of at most "
    "2049 lines";

TEST_F(TubeRange, AnInterlacedFrameTheCrtcCannotCountIsRefusedWithTrueInterlace) {
    std::vector<std::string> words = {"-t"};
    words.insert(words.end(), Record640x464LongFields.begin(), Record640x464LongFields.end());
    install(words);
    EXPECT_TRUE(console_has(std::string("Invalid -# record 640x464: ") + FieldsFrameRefusal +
                            "\n"))
        << pc.console();
    expect_offered(0x132, false);
}

TEST_F(TubeRange, TurningTrueInterlaceOnWithholdsTheFrameItCannotCount) {
    install(Record640x464LongFields);
    expect_offered(0x132, true);
    EXPECT_EQ(pc.monitor().vtotal, 1025) << "every second line, a field at a time";
    // -t switches true interlace on here and off again at the second run below, so the same stored
    // timing is withheld and then offered without being entered again.
    run({"-t"});
    EXPECT_TRUE(console_has(std::string("User timing 640x464 withheld: ") + FieldsFrameRefusal +
                            "\n"))
        << pc.console();
    expect_offered(0x132, false);
    // A counter of 11 bits would wrap a frame of 2051 lines to 3.
    EXPECT_NE(pc.monitor().vtotal, 2051 - 2048) << "no wrapped frame";
    run({"-t"});
    expect_offered(0x133, true);
}

constexpr char KeptTextTiming[] =
    "The screen keeps its 15 kHz timing until the next mode set, which gets the card's own "
    "timing.\n";

struct StatusScreen {
    const char* monitor;
    const char* option;
};

// GoogleTest calls this to show the parameter in its messages and finds it by argument type, so it
// has to stay in the namespace of StatusScreen.
void PrintTo(const StatusScreen& s, std::ostream* os) { *os << s.monitor << ' ' << s.option; }

class StatusScreenAt15kHz : public TubeRange, public ::testing::WithParamInterface<StatusScreen> {};

TEST_P(StatusScreenAt15kHz, TheScreenARunLeavesStaysInTheMonitorsRange) {
    const StatusScreen& c = GetParam();
    install({std::string("-r") + c.monitor});
    run({c.option});
    EXPECT_TRUE(monitor_in_range(c.monitor)) << pc.monitor().hfreq_hz;
    EXPECT_EQ(pc.monitor().active_width, 640);
    EXPECT_TRUE(console_has(KeptTextTiming)) << pc.console();
    // After -u no copy is left to switch on again, so the second half runs for -e and -v only.
    if (std::string(c.option) != "-u") {
        EXPECT_EQ(pc.console().find("Status:-\n"), 0u) << "the status comes first";
        // The next mode set is the card's own.
        int10(0x0003);
        EXPECT_FALSE(monitor_in_range(c.monitor));
        run({c.option});
        EXPECT_FALSE(console_has(KeptTextTiming)) << "turned on again, the copy re-times";
        EXPECT_TRUE(monitor_in_range(c.monitor));
    } else {
        EXPECT_TRUE(console_has("Restored old Int  0x8 at ("));
    }
}

INSTANTIATE_TEST_SUITE_P(Options, StatusScreenAt15kHz,
                         ::testing::Values(StatusScreen{"pal", "-e"}, StatusScreen{"pal", "-v"},
                                           StatusScreen{"pal", "-u"},
                                           StatusScreen{"generic_15", "-e"},
                                           StatusScreen{"generic_15", "-v"},
                                           StatusScreen{"generic_15", "-u"}));

TEST_F(TubeRange, WithoutAMonitorTheStatusScreenIsTheCardsOwn) {
    install();
    for (const char* option : {"-e", "-v", "-u"}) {
        SCOPED_TRACE(option);
        run({option});
        EXPECT_FALSE(console_has(KeptTextTiming));
        EXPECT_GT(pc.monitor().hfreq_hz, 31000) << "a standard PC monitor may be connected";
        // A second -e or -v turns the copy back on, so the next option starts from the same state;
        // -u removes the copy and must come last.
        if (std::string(option) == "-e") run({option});
        if (std::string(option) == "-v") run({option});
    }
}

}  // namespace
