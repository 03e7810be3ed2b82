// A -# record on the command line: its twenty values land in the fields of both modes
// of its size, a size the table offers replaced in place and a new one in free slots
// while there are any; a record cut short is refused, and the walk goes on after a
// whole one.
#include "user_timing_fixture.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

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
