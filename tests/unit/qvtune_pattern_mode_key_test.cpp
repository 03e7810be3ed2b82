// QVTUNE /T's M key: the arrows then move the mode on screen alone (both modes of an
// added size, or a VGA mode's own record), Enter prints the QUORVEL -# or -#MM line
// that sets it, and the status line says what the arrows move.
#include "qvtune/qvtune.h"
#include "tests/unit/qvtune_pattern_fixture.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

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

}  // namespace
