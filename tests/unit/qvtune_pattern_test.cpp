// QVTUNE /T on the simulated PC: the keys change the resident copy's settings one step
// each and refuse a step past a range with a beep; Enter keeps them and prints the
// QUORVEL lines of the whole set-up, Esc puts them back; the text screen comes back either way; and while
// the pattern shows, its pixels are in video memory where the layout puts them.
#include "qvtune/qvtune.h"
#include "qvtune/tune_arguments.h"
#include "tests/unit/qvtune_pattern_fixture.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

// On the 640x200 timing of mode 122 the horizontal pulse starts at 768 + center_x
// pixels, placed in whole characters, and may go from 648 to 880; the vertical one at
// 221 + center_y. So an arrow goes to the next setting that moves the pulse: from 0 a
// step right is -1 (one character earlier) and the next -9, a step left 8.
TEST_F(QvtunePattern, EveryArrowMovesThePictureOrBeepsAndEnterPrintsWhatDiffers) {
    struct Case {
        const char* name;
        std::vector<std::string> install;
        std::string keys;
        int16_t x, y, sync, disp;
        const char* output;
    };
    const std::string F1("\0;", 2), F2("\0<", 2), F3("\0=", 2), F5("\0?", 2);
    const Case cases[] = {
        {"right and up", {}, Right + Right + Right + Up + Up + Enter, -9, 2, 0, 0,
         "\aQUORVEL -x-9 -y2\n"},
        {"left and down", {}, Left + Down + Enter, 8, -1, 0, 0, "QUORVEL -x8 -y-1\n"},
        {"from a setting between two places", {"-x-16"}, Left + Enter, -8, 0, 0, 0,
         "QUORVEL -x-8\n"},
        {"delays", {}, "112@" + Enter, 0, 0, 2, 0, "QUORVEL /12\n"},
        {"delays back", {"-13", "-21"}, "!2" + Enter, 0, 0, 2, 2, "QUORVEL /12 /22\n"},
        {"delay keys of any layout", {}, F1 + F1 + F3 + F2 + Enter, 0, 0, 1, 1,
         "QUORVEL /11 /21\n"},
        {"other keys", {"-x5"}, "q" + F5 + Enter, 5, 0, 0, 0, "QUORVEL -x5\n"},
        {"nothing changed", {}, Enter, 0, 0, 0, 0, "QUORVEL\n"},
        {"past the ends", {"-x16", "-y-8", "-13"}, Left + Down + "1" + Right + Enter, 15, -8, 3,
         0, "\a\a\aQUORVEL -x15 -y-8 /13\n"},
        {"lower ends", {"-x-16", "-y8"}, Right + Up + "!@" + Enter, -16, 8, 0, 0,
         "\a\a\a\aQUORVEL -x-16 -y8\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install_with(c.install);
        sim::RunResult result = qvtune({"/T"}, c.keys);
        EXPECT_EQ(result.exit_code, TuneDone);
        EXPECT_EQ(pc.console(), c.output);
        EXPECT_EQ(options().Picture.center_x, c.x);
        EXPECT_EQ(options().Picture.center_y, c.y);
        EXPECT_EQ(options().Picture.HorizontalSyncDelay, c.sync);
        EXPECT_EQ(options().Picture.HorizontalDispDelay, c.disp);
        EXPECT_EQ(bios_mode(), 0x03);
        EXPECT_EQ(pc.keys_waiting(), 0u);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
}

// Each step is in the resident copy at once, and the mode is set again with it: the
// monitor receives the moved pulses while the pattern is still up.
TEST_F(QvtunePattern, EachStepReachesTheMonitorAndEscPutsEverythingBack) {
    install_with({"-x2", "-y1", "-11"});
    std::vector<int> hsync, vsync;
    sim::RunResult result = qvtune({"/T", "122"},
                                   Right + Right + Right + Right + Right + Right + Right + Right +
                                       Right + Right + Up + "2" + Escape,
                                   [&]() {
                                       sim::MonitorView v = pc.monitor();
                                       hsync.push_back(v.hsync_start);
                                       vsync.push_back(v.vsync_start);
                                   });
    EXPECT_EQ(result.exit_code, TuneDone);
    // The third step right would need -17: it and the seven after it beep.
    EXPECT_EQ(pc.console(), std::string(8, '\a'));
    ASSERT_EQ(hsync.size(), 13u);
    // One character later than the pulse's place, for the sync delay of 1.
    EXPECT_EQ(hsync[0], 776);   // -x2
    EXPECT_EQ(hsync[1], 768);   // -x-1
    EXPECT_EQ(hsync[2], 760);   // -x-9
    EXPECT_EQ(hsync[10], 760);  // still -x-9
    EXPECT_EQ(hsync[12], 760);  // the display delay leaves the pulse
    EXPECT_EQ(vsync[10], 222);  // -y1
    EXPECT_EQ(vsync[11], 223);  // -y2
    EXPECT_EQ(options().Picture.center_x, 2);
    EXPECT_EQ(options().Picture.center_y, 1);
    EXPECT_EQ(options().Picture.HorizontalSyncDelay, 1);
    EXPECT_EQ(options().Picture.HorizontalDispDelay, 0);
    EXPECT_EQ(bios_mode(), 0x03);
}

// QVTUNE's own 320x240 starts its horizontal pulse 16 pixels after the picture, and
// the vertical one two lines after it: one character right and one line down are all
// the centring can give, and the keys past them beep.
TEST_F(QvtunePattern, APulseAtTheEdgeOfTheBlankingBeepsInsteadOfMoving) {
    install_with({});
    ASSERT_EQ(run({"320", "240", "/A"}).exit_code, TuneDone);
    std::vector<int> hsync, vsync;
    qvtune({"/T", "12c"}, Right + Right + Right + Down + Down + Enter, [&]() {
        sim::MonitorView v = pc.monitor();
        hsync.push_back(v.hsync_start);
        vsync.push_back(v.vsync_start);
    });
    // The timing /A added is part of the set-up: a fresh copy needs its -# record.
    EXPECT_EQ(pc.console(), "\a\a\aQUORVEL -x-1 -y-1 -# 424 320 320 336 368 416 261 240 240 242 "
                            "245 260 1 1 0 0 0 6639395 15658 5999\n");
    ASSERT_EQ(hsync.size(), 6u);
    EXPECT_EQ(hsync[1], hsync[0] - 8);
    EXPECT_EQ(hsync[3], hsync[1]);
    EXPECT_EQ(vsync[4], vsync[0] - 1);
    EXPECT_EQ(vsync[5], vsync[4]);
}

// M switches the arrows to the mode on screen: its own pulses move, in both modes of
// its size, and Enter prints its QUORVEL -# line; the other modes and -x, -y stay.
TEST_F(QvtunePattern, TheModeKeyMovesTheModeOnScreenAlone) {
    install_with({});
    ASSERT_EQ(run({"320", "240", "/A"}).exit_code, TuneDone);
    std::vector<int> hsync;
    sim::RunResult result = qvtune({"/T", "12c"}, "m" + Left + Left + Up + Enter,
                                   [&]() { hsync.push_back(pc.monitor().hsync_start); });
    EXPECT_EQ(result.exit_code, TuneDone);
    EXPECT_EQ(pc.console(),
              "QUORVEL -# 424 320 320 352 384 416 261 240 240 243 246 260 1 1 0 0 0 6639395 "
              "15658 5999\n");
    ASSERT_EQ(hsync.size(), 5u);
    EXPECT_EQ(hsync[3], hsync[0] + 16);
    EXPECT_EQ(options().Picture.center_x, 0);
    EXPECT_EQ(options().Picture.center_y, 0);
    for (uint16_t mode : {0x12C, 0x12D}) {
        const ModeEntry& entry = resident->state->Block.Modes.Slot[mode - 0x120];
        EXPECT_EQ(entry.HSyncStart, 352) << mode;
        EXPECT_EQ(entry.VSyncEnd, 246) << mode;
    }
    EXPECT_EQ(resident->state->Block.Modes.Slot[0x122 - 0x120].HSyncStart, 768);
    // Esc puts the timing back as the session found it.
    qvtune({"/T", "12c"}, "M" + Right + Escape);
    EXPECT_EQ(resident->state->Block.Modes.Slot[0x12C - 0x120].HSyncStart, 352);
}

// On a VGA mode M moves that mode's own record: the mode on screen moves and no other
// (the other VGA modes and the added mode of the same 640x200 picture keep their
// pulses), and Enter prints the QUORVEL -#MM line that sets that record alone.
TEST_F(QvtunePattern, TheModeKeyOnAVgaModeMovesItsRecordAlone) {
    struct Case {
        const char* mode;
        uint16_t number;
        uint8_t record;
        const char* line;
    };
    const Case cases[] = {{"3", 0x03, Text80Record, "QUORVEL -#03 "},
                          {"12", 0x12, Planar480Record, "QUORVEL -#12 "},
                          {"13", 0x13, Mode13hRecord, "QUORVEL -#13 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        install_with({});
        const ModeTable before = resident->state->Block.Modes;
        std::vector<int> hsync;
        sim::RunResult result = qvtune({"/T", c.mode}, "m" + Left + Left + Enter,
                                       [&]() { hsync.push_back(pc.monitor().hsync_start); });
        EXPECT_EQ(result.exit_code, TuneDone);
        ASSERT_EQ(hsync.size(), 4u);
        EXPECT_EQ(hsync[3], hsync[0] + 16);
        size_t line = pc.console().find(c.line);
        ASSERT_NE(line, std::string::npos) << pc.console();
        const ModeTable& table = resident->state->Block.Modes;
        for (uint8_t record = 0; record < VgaRecordCount; ++record) {
            const ModeEntry& now = table.Slot[FirstVgaRecordSlot + record];
            const ModeEntry& was = before.Slot[FirstVgaRecordSlot + record];
            EXPECT_EQ(now.HSyncStart, was.HSyncStart + (record == c.record ? 16 : 0))
                << int(record);
        }
        for (uint16_t slot = 0; slot < ModeSlots; ++slot)
            EXPECT_EQ(table.Slot[slot].HSyncStart, before.Slot[slot].HSyncStart) << slot;
        ModeEntry moved = table.Slot[FirstVgaRecordSlot + c.record];

        // The printed line, on a fresh install, sets that record and nothing else.
        std::string printed = pc.console().substr(line);
        printed = printed.substr(0, printed.find('\n'));
        std::vector<std::string> words;
        for (size_t at = std::string("QUORVEL ").size(); at < printed.size();) {
            size_t end = printed.find(' ', at);
            if (end == std::string::npos) end = printed.size();
            words.push_back(printed.substr(at, end - at));
            at = end + 1;
        }
        InstallerRun::run({"-u"});
        install_with(words);
        const ModeTable& fresh = resident->state->Block.Modes;
        EXPECT_EQ(std::memcmp(&fresh.Slot[FirstVgaRecordSlot + c.record], &moved, sizeof moved),
                  0);
        for (uint16_t slot = 0; slot < ModeSlots; ++slot)
            EXPECT_EQ(fresh.Slot[slot].HSyncStart, before.Slot[slot].HSyncStart) << slot;
        InstallerRun::run({"-u"});
    }
}

// The status line says what the arrows move and where the pulses are; on a text
// screen it is a row of characters.
TEST_F(QvtunePattern, TheScreenShowsTheOffsetsAndTheSyncPlaces) {
    install_with({"-x-1", "-y2"});
    std::vector<std::string> rows;
    qvtune({"/T", "3"}, "m" + Escape, [&]() { rows.push_back(text_row(21)); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "ALL MODES X-1 Y2 HSYNC 760 VSYNC 223 S SAVE");
    EXPECT_EQ(rows[1], "THIS MODE X-1 Y2 HSYNC 760 VSYNC 223 S SAVE");
}

TEST_F(QvtunePattern, ItSaysWhyItCannotShowThePattern) {
    install_with({"-e"});
    EXPECT_EQ(run({"/T"}).exit_code, TuneRefused);
    EXPECT_EQ(pc.console(),
              "QVTUNE: the resident QUORVEL's video service is off (QUORVEL -e turned it off), "
              "so its modes are not offered. Run QUORVEL -e to turn it on.\n");
    EXPECT_EQ(pc.run_program({"-e"}).exit_code, 0);
    EXPECT_EQ(run({"/T", "105"}).exit_code, TuneBadInput);
    EXPECT_EQ(pc.console(),
              "QVTUNE: mode 105 is one of the card's own VESA modes, which QUORVEL passes on "
              "with the card's timing: the pattern places the picture of QUORVEL's own modes "
              "(QUORVEL -l) and of 03h, 12h, 13h.\n");
}

// Pictures narrower than the status line: the text is clipped to the picture, whose
// right border stays where the layout puts it.
TEST_F(QvtunePattern, APictureNarrowerThanItsTextIsDrawnWithinIt) {
    install_with({});
    struct Case {
        const char* width;
        const char* mode;
        int pixels;
    };
    for (const Case& c : {Case{"192", "132", 192}, Case{"200", "134", 200}, Case{"208", "136", 208}}) {
        SCOPED_TRACE(c.width);
        ASSERT_EQ(run({c.width, "240", "/A"}).exit_code, TuneDone);
        bool looked = false;
        qvtune({"/T", c.mode}, Escape, [&]() {
            looked = true;
            const uint8_t* memory = pc.video_memory();
            EXPECT_EQ(memory[size_t(120 * c.pixels)], 7);
            EXPECT_EQ(memory[size_t(120 * c.pixels + c.pixels - 1)], 7);
        });
        EXPECT_TRUE(looked);
        EXPECT_EQ(pc.console(), "");
    }
}

// With the VGA hook off the card sends the VGA modes at its own timing: no pattern on
// them, no mode set, and the resident copy as it was; QUORVEL's own modes still show.
TEST_F(QvtunePattern, AVgaModeThatIsNotRetimedIsRefusedWithTheReason) {
    install_with({"-v"});
    const uint8_t* block = reinterpret_cast<const uint8_t*>(&resident->state->Block);
    std::vector<uint8_t> before(block, block + sizeof(ResidentBlock));
    const double line_rate = pc.monitor().hfreq_hz;
    for (const char* mode : {"3", "12", "13"}) {
        SCOPED_TRACE(mode);
        bool shown = false;
        EXPECT_EQ(qvtune({"/T", mode}, "", [&]() { shown = true; }).exit_code, TuneRefused);
        EXPECT_FALSE(shown);
        EXPECT_EQ(pc.monitor().hfreq_hz, line_rate);
        EXPECT_EQ(pc.console(), std::string("QVTUNE: mode ") + mode +
                                    " is a VGA mode, and the resident QUORVEL's VGA hook is off "
                                    "(QUORVEL -v turned it off), so the card sends it with its "
                                    "own 31 kHz timing and there is nothing to place. Run "
                                    "QUORVEL -v to turn it on.\n");
        EXPECT_EQ(std::vector<uint8_t>(block, block + sizeof(ResidentBlock)), before);
    }
    EXPECT_EQ(qvtune({"/T", "122"}, Escape).exit_code, TuneDone);
}

TEST_F(QvtunePattern, PageKeysGoThroughTheListAndBeepAtItsEnds) {
    install_with({});
    std::vector<uint32_t> formats;
    qvtune({"/T"}, PageUp + PageDown + PageDown + Escape, [&]() {
        formats.push_back(pc.card_reg(0x5C) >> 18 & 7);  // bytes per pixel less 1
    });
    EXPECT_EQ(pc.console(), "\a");
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_EQ(formats[0], 0u);  // 122, 8 bits
    EXPECT_EQ(formats[1], 0u);
    EXPECT_EQ(formats[2], 1u);  // 123, 16 bits
    EXPECT_EQ(formats[3], 0u);  // 124
}

TEST(QvtunePatternArguments, TheModeOfSlashTIsHexadecimal) {
    struct Case {
        std::vector<const char*> words;
        uint16_t mode;  // NoMode: none given
    };
    const Case cases[] = {
        {{"/T"}, NoMode}, {{"/t", "122"}, 0x122}, {{"-T", "13"}, 0x13}, {{"/T", "1fF"}, 0x1FF}};
    for (const Case& c : cases) {
        TuneRequest request{};
        EXPECT_EQ(read_tune_arguments(uint16_t(c.words.size()), c.words.data(), request), nullptr);
        EXPECT_EQ(request.Action, TuneAction::TestPattern);
        EXPECT_EQ(request.PatternMode, c.mode);
    }
    struct Refusal {
        std::vector<const char*> words;
        const char* message;
    };
    const Refusal refusals[] = {{{"/T", "200"}, "the mode is past the last VBE mode number, 1FF"},
                                {{"/T", "999"}, "the mode is past the last VBE mode number, 1FF"},
                                {{"/T", "12x"}, "the mode is not a hexadecimal number"},
                                {{"/T", "122", "/A"}, "nothing may follow the mode of /T"}};
    for (const Refusal& r : refusals) {
        TuneRequest request{};
        const char* message =
            read_tune_arguments(uint16_t(r.words.size()), r.words.data(), request);
        ASSERT_NE(message, nullptr) << r.words[1];
        EXPECT_STREQ(message, r.message) << r.words[1];
    }
}

TEST_F(QvtunePattern, WithoutAResidentCopyOrWithAForeignModeItStops) {
    EXPECT_EQ(run({"/T"}).exit_code, TuneRefused);
    EXPECT_EQ(pc.console(), "No resident QUORVEL found: run QUORVEL first.\n");
    install_with({});
    for (const char* mode : {"14", "0", "1ff"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(run({"/T", mode}).exit_code, TuneBadInput);
        EXPECT_NE(pc.console().find("is not one of QUORVEL's modes"), std::string::npos)
            << pc.console();
    }
    for (std::vector<std::string> words :
         {std::vector<std::string>{"/T", "12x"}, {"/T", "122", "123"}}) {
        EXPECT_EQ(run(words).exit_code, TuneBadInput);
        EXPECT_EQ(pc.console().rfind("QVTUNE: ", 0), 0u) << pc.console();
    }
}

// The pattern of a 640x200 picture: cells of 40 x 16.67; the bars from x 80 to 560 in
// row 7 (lines 117-132), the grey steps in row 8 (lines 134-149), the circle's radii
// 160 and 66 around (320, 100).
struct Probe {
    int x, y;
    uint8_t colour;  // the pattern's colour number: 7 white, 19 the grid's grey, 8-23 greys
};
const Probe Probes640x200[] = {
    {0, 0, 7},     {639, 0, 7},   {0, 100, 7},   {639, 199, 7}, {1, 1, 0},
    {40, 1, 19},   {1, 17, 19},   {320, 5, 19},  {2, 100, 19},  {80, 120, 7},
    {145, 120, 6}, {445, 120, 1}, {505, 120, 0}, {80, 140, 8},  {535, 140, 23},
    {480, 100, 7}, {160, 100, 7}, {320, 34, 7},  {320, 166, 7}, {470, 101, 0},
};

TEST_F(QvtunePattern, ThePatternIsInVideoMemoryAtEachDepth) {
    install_with({});
    struct Case {
        const char* mode;
        int bytes_per_pixel;
    };
    for (const Case& c : {Case{"122", 1}, Case{"123", 2}}) {
        SCOPED_TRACE(c.mode);
        bool looked = false;
        qvtune({"/T", c.mode}, Escape, [&]() {
            looked = true;
            const uint8_t* memory = pc.video_memory();
            for (const Probe& p : Probes640x200) {
                SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
                size_t at = size_t(p.y * 640 + p.x) * size_t(c.bytes_per_pixel);
                if (c.bytes_per_pixel == 1) {
                    EXPECT_EQ(memory[at], p.colour);
                    continue;
                }
                uint16_t word = uint16_t(memory[at] | memory[at + 1] << 8);
                // Bars in full colours; greys in equal steps of the 6-bit level.
                const uint16_t bars[8] = {0x0000, 0x001F, 0xF800, 0xF81F,
                                          0x07E0, 0x07FF, 0xFFE0, 0xFFFF};
                uint16_t expected = p.colour < 8 ? bars[p.colour] : 0;
                if (p.colour >= 8) {
                    int level = (p.colour - 8) * 63 / 15;
                    expected = uint16_t((level >> 1) << 11 | level << 5 | (level >> 1));
                }
                EXPECT_EQ(word, expected);
            }
            // The caption in row 1, white on a black box.
            int lit = 0;
            for (int y = 17; y < 34; ++y)
                for (int x = 200; x < 440; ++x)
                    lit += memory[size_t(y * 640 + x) * size_t(c.bytes_per_pixel)] != 0;
            EXPECT_GT(lit, 100);
            if (c.bytes_per_pixel == 1) {
                EXPECT_EQ(pc.dac(7, 0), 63);
                EXPECT_EQ(pc.dac(6, 2), 0);
            }
        });
        EXPECT_TRUE(looked);
    }
}

// Mode 12h through the planes, mode 13h a byte a pixel, text as coloured cells.
TEST_F(QvtunePattern, TheVgaModesGetThePatternInTheirOwnLayout) {
    install_with({});
    qvtune({"/T", "12"}, Escape, [&]() {
        const uint8_t* memory = pc.video_memory();
        auto plane = [&](int p, int address) { return memory[size_t(address) * 4 + size_t(p)]; };
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(plane(p, 0), 0xFF) << p;        // the top line, white
            EXPECT_EQ(plane(p, 80), 0x80) << p;       // line 1: the left border alone
            EXPECT_EQ(plane(p, 80 + 79), 0x01) << p;  // and the right one
        }
    });
    qvtune({"/T", "13"}, Escape, [&]() {
        const uint8_t* memory = pc.video_memory();
        EXPECT_EQ(memory[0], 7);
        EXPECT_EQ(memory[321], 0);
        EXPECT_EQ(memory[320 + 20], 19);  // the grid's first column
    });
    qvtune({"/T", "3"}, Escape, [&]() {
        const uint8_t* memory = pc.video_memory();
        auto cell = [&](int column, int row) { return memory[size_t(row * 80 + column) * 2 * 4]; };
        auto attribute = [&](int column, int row) {
            return memory[(size_t(row * 80 + column) * 2) * 4 + 1];
        };
        EXPECT_EQ(cell(0, 0), 0xDB);
        EXPECT_EQ(attribute(0, 0), 0x0F);
        EXPECT_EQ(cell(1, 1), ' ');
        // The caption "03 80X25 15780HZ 60.00HZ", centred below the first grid line.
        EXPECT_EQ(cell(28, 3), '0');
        EXPECT_EQ(cell(29, 3), '3');
        EXPECT_EQ(attribute(28, 3), 0x0F);
    });
    EXPECT_EQ(bios_mode(), 0x03);
}

}  // namespace
