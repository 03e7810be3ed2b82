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
                            "0",   "0",   "7",   "4294967295", "+15000", "5994"})),
              1);
    ASSERT_EQ(slots_of(512, 224), (std::vector<uint16_t>{18, 19}));
    const ModeEntry& e = state().Block.Modes.Slot[18];
    const int16_t expected[] = {600, 512, 513, 520, 560, 590, 262, 224, 225,
                                230, 233, 261, -1,  0,   0,   0,   7};
    int16_t stored[17];
    std::memcpy(stored, &e.HTotal, sizeof stored);
    for (int n = 0; n < 17; ++n) EXPECT_EQ(stored[n], expected[n]) << "value " << n + 1;
    EXPECT_EQ(e.DotClockHZ, -1);  // all 32 bits kept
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

TEST_F(UserTiming, AFullTableDropsTheRecordSilently) {
    for (int n = 0; n < 23; ++n) {
        std::string width = std::to_string(400 + 8 * n);
        EXPECT_EQ(parse(record({"600", width, width, "480",     "520",   "560", "263",
                                "240", "240", "241", "243",     "262",   "1",   "1",
                                "0",   "0",   "0",   "9000000", "15000", "5700"})),
                  1);
    }
    EXPECT_EQ(used_slots(), ModeSlots);
    EXPECT_TRUE(slots_of(400 + 8 * 22, 240).empty());
    EXPECT_EQ(take_console(), "");
}

TEST_F(UserTiming, ZeroTotalsAreTakenAsGiven) {
    ASSERT_EQ(parse(record({"0", "320", "320", "0", "0", "0", "0", "200", "0", "0",
                            "0", "0",   "0",   "0", "0", "1", "0", "0",   "0", "0"})),
              1);
    ASSERT_EQ(slots_of(320, 400).size(), 2u);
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
        "\nFree space left for 21 modes\n"));
    EXPECT_EQ(pc.keys_waiting(), 0u);
}

}  // namespace
