#include "installer/reports.h"
#include "installer_fixture.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

class UserTiming : public InstallerFixture {
protected:
    // The slots holding a Width x Height pair.
    std::vector<uint16_t> slots_of(int width, int height) {
        std::vector<uint16_t> found;
        for (uint16_t n = 0; n < ModeSlots; ++n) {
            const ModeEntry& e = state().Block.Modes.Slot[n];
            if (e.ModeNumber != NoMode && e.Width == width && e.Height == height)
                found.push_back(n);
        }
        return found;
    }
    // Records of count new sizes, 400x240 and 8 pixels wider each, every one taken
    // by the command line.
    void add_new_sizes(int count) {
        for (int n = 0; n < count; ++n) {
            std::string width = std::to_string(400 + 8 * n);
            EXPECT_EQ(parse({"-#", "760", width, width, "600", "640", "750", "263", "240", "240",
                             "241", "243", "262", "1", "1", "0", "0", "0", "11400000", "15000",
                             "5700"}),
                      1);
        }
    }
    uint16_t used_slots() {
        uint16_t n = 0;
        while (n < ModeSlots && state().Block.Modes.Slot[n].ModeNumber != NoMode) ++n;
        return n;
    }
};

std::vector<std::string> record(std::vector<std::string> values) {
    values.insert(values.begin(), "-#");
    return values;
}

const std::vector<std::string> Interlaced640x480 = {
    "864", "640", "640", "728", "808", "856", "263", "240",      "240",   "241",
    "243", "262", "1",   "1",   "0",   "1",   "0",   "13633920", "15780", "6000"};

TEST_F(UserTiming, ARecordOfAnOfferedSizeReplacesThatPair) {
    std::vector<std::string> words = record(Interlaced640x480);
    words[1] = "880";  // HTotal
    words[18] = "13900000";
    ASSERT_EQ(parse(words), 1);
    EXPECT_EQ(used_slots(), 18);
    ASSERT_EQ(slots_of(640, 480), (std::vector<uint16_t>{10, 11}));
    for (uint16_t slot : {10, 11}) {
        const ModeEntry& e = state().Block.Modes.Slot[slot];
        EXPECT_EQ(e.HTotal, 880);
        EXPECT_EQ(e.VDispEnd, 240);
        EXPECT_EQ(e.Interlace, 1);
        EXPECT_EQ(e.DotClockHZ, 13900000);
        EXPECT_EQ(e.HorzHZ, 15780);  // as given: nothing checks it against the clock
        EXPECT_EQ(e.VertHZ, 6000);
    }
    EXPECT_EQ(take_console(), "");
}

TEST_F(UserTiming, EveryValueLandsInItsField) {
    ASSERT_EQ(parse(record({"600", "512", "513", "520",        "560",    "590", "262",
                            "224", "225", "230", "233",        "261",    "-1",  "0",
                            "0",   "0",   "7",   "9000000", "+15000", "5994"})),
              1);
    ASSERT_EQ(slots_of(512, 224), (std::vector<uint16_t>{18, 19}));
    const ModeEntry& e = state().Block.Modes.Slot[18];
    const int16_t expected[] = {600, 512, 513, 520, 560, 590, 262, 224, 225,
                                230, 233, 261, -1,  0,   0,   0,   7};
    int16_t stored[17];
    std::memcpy(stored, &e.HTotal, sizeof stored);
    for (int n = 0; n < 17; ++n) EXPECT_EQ(stored[n], expected[n]) << "value " << n + 1;
    EXPECT_EQ(e.DotClockHZ, 9000000);  // all 32 bits kept
    EXPECT_EQ(e.HorzHZ, 15000);
    EXPECT_EQ(e.VertHZ, 5994);
    EXPECT_EQ(e.ModeNumber, 0x132);
}

TEST_F(UserTiming, HeightFollowsInterlaceThenDoubleScan) {
    struct Case {
        const char* double_scan;
        const char* interlace;
        int height;
    };
    for (Case c :
         {Case{"1", "0", 120}, Case{"1", "1", 240}, Case{"0", "1", 480}, Case{"2", "0", 120}}) {
        reset();
        ASSERT_EQ(parse(record({"600",         "400",       "400", "440",     "480",   "590", "263",
                                "240",         "240",       "241", "243",     "262",   "0",   "0",
                                c.double_scan, c.interlace, "0",   "9000000", "15000", "5700"})),
                  1);
        EXPECT_EQ(slots_of(400, c.height).size(), 2u) << c.double_scan << c.interlace;
    }
}

TEST_F(UserTiming, ARecordCutShortIsRefusedWithoutReadingPastTheLine) {
    std::vector<std::string> words = record(Interlaced640x480);
    words[1] = "880";
    words.pop_back();  // 19 values
    EXPECT_EQ(parse(words), 0);
    EXPECT_EQ(take_console(), "Invalid command line option\n");
    EXPECT_EQ(state().Block.Modes.Slot[10].HTotal, 864);
    EXPECT_EQ(parse({"-e", "/#"}), 0);
    EXPECT_EQ(take_console(), "Invalid command line option\n");
}

TEST_F(UserTiming, TheWalkGoesOnAfterTheTwentiethValue) {
    std::vector<std::string> words = record(Interlaced640x480);
    words.push_back("-e");
    words.push_back("/#");
    words.insert(words.end(), Interlaced640x480.begin(), Interlaced640x480.end());
    EXPECT_EQ(parse(words), 1);
    EXPECT_EQ(options().Enabled, 0);
}

TEST_F(UserTiming, AFullTableSaysSoAndChangesNothing) {
    add_new_sizes(19);
    EXPECT_EQ(used_slots(), ModeSlots);
    EXPECT_EQ(take_console(), "");
    std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&state().Block),
                                reinterpret_cast<const uint8_t*>(&state().Block + 1));
    add_new_sizes(20);
    EXPECT_TRUE(slots_of(400 + 8 * 19, 240).empty());
    EXPECT_EQ(take_console(), "Invalid -# record 552x240: the mode table is full\n");
    std::vector<uint8_t> after(reinterpret_cast<const uint8_t*>(&state().Block),
                               reinterpret_cast<const uint8_t*>(&state().Block + 1));
    EXPECT_EQ(after, before);
}

// A replacement needs no free slot: a full table takes a record of a size it offers.
TEST_F(UserTiming, AFullTableTakesARecordOfAnOfferedSize) {
    add_new_sizes(19);
    ASSERT_EQ(used_slots(), ModeSlots);
    std::vector<std::string> words = record(Interlaced640x480);
    words[1] = "880";  // HTotal
    ASSERT_EQ(parse(words), 1);
    ASSERT_EQ(slots_of(640, 480), (std::vector<uint16_t>{10, 11}));
    for (uint16_t slot : {10, 11}) EXPECT_EQ(state().Block.Modes.Slot[slot].HTotal, 880);
    EXPECT_EQ(take_console(), "");
}

// The 640x480 record with the values at the given positions (1 to 20) replaced.
std::vector<std::string> changed(std::vector<std::pair<int, std::string>> values) {
    std::vector<std::string> words = record(Interlaced640x480);
    for (const auto& [position, value] : values) words[size_t(position)] = value;
    return words;
}

struct BadRecord {
    const char* what;
    std::vector<std::string> words;
    const char* message;
};

// Each refused with its message: the table keeps the built-in 640x480 pair, and the
// walk goes on to the option after the record as after an option out of range.
TEST_F(UserTiming, ARecordTheCardCannotShowIsRefusedWithTheReason) {
    const BadRecord cases[] = {
        {"a record of zeros but the picture",
         record({"0", "320", "320", "0", "0", "0", "0", "200", "0", "0",
                 "0", "0",   "0",   "0", "0", "1", "0", "0",   "0", "0"}),
         "Invalid -# record 320x400: the values must rise from the display end through "
         "blanking start, sync start, sync end and blanking end to the total\n"},
        {"no width", changed({{2, "0"}}),
         "Invalid -# record 0x480: the picture must be at least 1 pixel wide and 1 line high\n"},
        {"no height", changed({{8, "0"}}),
         "Invalid -# record 640x0: the picture must be at least 1 pixel wide and 1 line high\n"},
        {"a negative height", changed({{8, "-240"}}),
         "Invalid -# record 640x-480: the picture must be at least 1 pixel wide and 1 line "
         "high\n"},
        {"the sync inside the picture", changed({{4, "600"}}),
         "Invalid -# record 640x480: the values must rise from the display end through "
         "blanking start, sync start, sync end and blanking end to the total\n"},
        {"the vertical sync past the blanking", changed({{11, "263"}}),
         "Invalid -# record 640x480: the values must rise from the display end through "
         "blanking start, sync start, sync end and blanking end to the total\n"},
        {"the blanking past the total", changed({{6, "872"}}),
         "Invalid -# record 640x480: the values must rise from the display end through "
         "blanking start, sync start, sync end and blanking end to the total\n"},
        {"a line of 4 characters",
         record({"32", "8", "8", "16", "24", "24", "261", "240", "240", "242",
                 "245", "260", "1", "1", "0", "0", "0", "501130", "15660", "6000"}),
         "Invalid -# record 8x240: the CRTC counts lines of 40 to 4096 pixels\n"},
        {"2178 lines, past the CRTC's 11 bits",
         record({"720", "320", "320", "376", "544", "712", "2178", "2000", "2000", "2039",
                 "2047", "2177", "1", "1", "0", "0", "0", "94089714", "130680", "6000"}),
         "Invalid -# record 320x2000: the CRTC counts frames of at most 2048 lines\n"},
        {"a horizontal sync of no width", changed({{5, "728"}}),
         "Invalid -# record 640x480: a horizontal sync pulse must be 8 to 504 pixels (1 to 63 "
         "characters)\n"},
        {"a horizontal sync within one character", changed({{4, "729"}, {5, "735"}}),
         "Invalid -# record 640x480: a horizontal sync pulse must be 8 to 504 pixels (1 to 63 "
         "characters)\n"},
        {"a vertical sync of no lines", changed({{11, "241"}}),
         "Invalid -# record 640x480: a vertical sync pulse must be 1 to 16 lines\n"},
        {"a vertical sync of 17 lines", changed({{11, "258"}}),
         "Invalid -# record 640x480: a vertical sync pulse must be 1 to 16 lines\n"},
        // Words that are no number of their field, each by the field's name.
        {"a clock typed with two digits too many", changed({{18, "99999999999"}}),
         "Invalid -# record 640x480: DotClockHZ \"99999999999\" does not fit its field "
         "(-2147483648 to 2147483647)\n"},
        {"a clock past 32 bits", changed({{18, "4294967960"}}),
         "Invalid -# record 640x480: DotClockHZ \"4294967960\" does not fit its field "
         "(-2147483648 to 2147483647)\n"},
        {"a total past 16 bits", changed({{7, "66400"}}),
         "Invalid -# record 640x480: VTotal \"66400\" does not fit its field (-32768 to "
         "32767)\n"},
        {"below a 16-bit field", changed({{13, "-32769"}}),
         "Invalid -# record 640x480: HSyncNegative \"-32769\" does not fit its field (-32768 "
         "to 32767)\n"},
        {"letters", changed({{18, "abc"}}),
         "Invalid -# record 640x480: DotClockHZ \"abc\" is not a number\n"},
        {"text after the digits", changed({{1, "864x"}}),
         "Invalid -# record 640x480: HTotal \"864x\" is not a number\n"},
        {"a sign alone", changed({{14, "-"}}),
         "Invalid -# record 640x480: VSyncNegative \"-\" is not a number\n"},
        {"the first of two bad words", changed({{3, "+x"}, {19, "1e4"}}),
         "Invalid -# record 640x480: HBlankStart \"+x\" is not a number\n"},
        {"no clock", changed({{18, "0"}}),
         "Invalid -# record 640x480: the card makes no clock near 0 Hz (the nearest is 82603 "
         "Hz)\n"},
        {"a clock between the synthesiser's slowest steps", changed({{18, "100000"}}),
         "Invalid -# record 640x480: the card makes no clock near 100000 Hz (the nearest is "
         "99430 Hz)\n"},
    };
    for (const BadRecord& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        std::vector<std::string> words = c.words;
        words.push_back("-e");
        EXPECT_EQ(parse(words), 1);
        EXPECT_EQ(take_console(), c.message);
        EXPECT_EQ(options().Enabled, 0);
        EXPECT_EQ(used_slots(), 18);
        EXPECT_EQ(state().Block.Modes.Slot[10].HTotal, 864);
    }
}

const std::vector<std::string> Vga640x480 = {
    "-#",  "800", "640", "648", "656", "752", "792", "525", "480",      "488",   "490",
    "492", "517", "1",   "1",   "0",   "0",   "0",   "25175816", "31469", "5994"};

// Without a monitor in force the record is taken, with a word about its line rate.
TEST_F(UserTiming, ARecordOutsideFifteenKilohertzIsTakenWithAWarning) {
    ASSERT_EQ(parse(Vga640x480), 1);
    EXPECT_EQ(take_console(),
              "Warning: 640x480 taken with a line rate of 31469.8 Hz, outside 15-17 kHz\n");
    EXPECT_EQ(state().Block.Modes.Slot[10].HTotal, 800);
    for (const char* clock : {"13000000", "14600000"}) {
        reset();
        ASSERT_EQ(parse(changed({{18, clock}})), 1);
        EXPECT_EQ(take_console(), "") << clock;
    }
}

// With a monitor in force, the rates that the synthesiser's clock gives must lie in its
// range as QVTUNE judges it; the table made for it stays as it was.
TEST_F(UserTiming, WithAMonitorARecordOutsideItsRangeIsRefused) {
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    const Case cases[] = {
        {Vga640x480,
         "Invalid -# record 640x480: line rate 31469.8 Hz, frame rate 59.94 Hz, outside the "
         "monitor's 15625.0-15750.0 Hz and 49.50-65.00 Hz (0.5% either way)\n"},
        {changed({{18, "13900000"}}),
         "Invalid -# record 640x480: line rate 16088.4 Hz, field rate 61.06 Hz, outside the "
         "monitor's 15625.0-15750.0 Hz and 49.50-65.00 Hz (0.5% either way)\n"},
    };
    for (const Case& c : cases) {
        reset();
        ASSERT_EQ(parse({"-rgeneric_15"}), 1);
        take_console();
        ResidentBlock before = state().Block;
        EXPECT_EQ(parse(c.words), 1);
        EXPECT_EQ(take_console(), c.message);
        EXPECT_EQ(std::memcmp(&state().Block, &before, sizeof before), 0);
    }
    // The same records without the monitor, and the built-in timing with it, are taken.
    reset();
    ASSERT_EQ(parse(changed({{18, "13900000"}})), 1);
    EXPECT_EQ(take_console(), "");
    reset();
    ASSERT_EQ(parse({"-rgeneric_15"}), 1);
    take_console();
    ASSERT_EQ(parse(record(Interlaced640x480)), 1);
    EXPECT_EQ(take_console(), "");
    EXPECT_EQ(state().Block.Modes.Slot[slots_of(640, 480)[0]].HTotal, 864);
}

TEST_F(UserTiming, ModeListAfterARecordShowsTheNewPair) {
    std::vector<std::string> words =
        record({"600", "512", "512", "520", "560", "590", "262", "224",     "225",   "230",
                "233", "261", "1",   "1",   "0",   "0",   "0",   "9000000", "15000", "5724"});
    words.push_back("-l");
    pc.push_keys(std::string(21, ' '));
    ASSERT_EQ(parse(words), 1);
    std::string text = take_console();
    EXPECT_TRUE(text.ends_with(
        "\n\nQuorvel mode 132 [512 x 224 8]\nHorz HZ...... 15000\nVert HZ...... 5724\n"
        "\n\nQuorvel mode 133 [512 x 224 16]\nHorz HZ...... 15000\nVert HZ...... 5724\n"
        "\nFree space left for 18 modes\n"));
    EXPECT_EQ(pc.keys_waiting(), 0u);
}

}  // namespace
