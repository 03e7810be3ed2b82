// The mode table as the installer builds it and the resident copy reads it.
#include "resident/vbe_info.h"
#include "resident_fixture.h"
#include "timing/builtin_timings.h"
#include <cstring>

namespace {

class ModeTableTest : public ResidentFixture {
protected:
    ModeEntry& slot(int i) { return block().Modes.Slot[i]; }

    // A timing of its own size whose values differ from every built-in one.
    static ModeEntry sized(int16_t width, int16_t height) {
        ModeEntry entry{};
        timing_to_mode_entry(entry, DefaultTiming);
        entry.Width = width;
        entry.Height = height;
        entry.HTotal = int16_t(width + 200);
        entry.DotClockHZ = 12345678;
        return entry;
    }

    std::vector<uint8_t> table_image() {
        const uint8_t* at = reinterpret_cast<const uint8_t*>(&block().Modes);
        return std::vector<uint8_t>(at, at + sizeof(ModeTable));
    }

    void expect_free(int i) {
        EXPECT_EQ(slot(i).ModeNumber, NoMode) << i;
        EXPECT_EQ(slot(i).RealMode, NoMode) << i;
        EXPECT_EQ(slot(i).Width, 0) << i;
        EXPECT_EQ(slot(i).Height, 0) << i;
    }

    void fill_with_new_sizes(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(mode_table_add(sized(int16_t(100 + i), 100)), 1) << i;
    }
};

bool same_timing(const TimingRecord& a, const TimingRecord& b) {
    return std::memcmp(&a, &b, sizeof(TimingRecord)) == 0;
}

TEST_F(ModeTableTest, FreshTableHoldsTheOriginalEntriesThenOnePairPerBuiltinTiming) {
    struct Row {
        int slot;
        uint16_t mode;
        int16_t w, h;
        uint8_t bpp;
        uint16_t real, bytes;
    };
    // clang-format off
    const Row rows[] = {
        {0, 0x105, 1024, 768, 0, 0x105, 0},
        {1, 0x117, 1024, 768, 0, 0x117, 0},
        {2, 0x122, 640, 200, 8, 0x101, 640},
        {3, 0x123, 640, 200, 16, 0x111, 1280},
        {4, 0x124, 640, 476, 8, 0x101, 640},
        {5, 0x125, 640, 476, 16, 0x111, 1280},
        {6, 0x126, 320, 200, 8, 0x101, 320},
        {7, 0x127, 320, 200, 16, 0x111, 640},
        {8, 0x128, 640, 240, 8, 0x101, 640},
        {9, 0x129, 640, 240, 16, 0x111, 1280},
        {10, 0x12A, 640, 480, 8, 0x101, 640},
        {11, 0x12B, 640, 480, 16, 0x111, 1280},
        {12, 0x12C, 320, 240, 8, 0x101, 320},
        {13, 0x12D, 320, 240, 16, 0x111, 640},
        {14, 0x12E, 384, 224, 8, 0x101, 384},
        {15, 0x12F, 384, 224, 16, 0x111, 768},
        {16, 0x130, 256, 240, 8, 0x101, 256},
        {17, 0x131, 256, 240, 16, 0x111, 512},
    };
    // clang-format on
    for (const Row& r : rows) {
        const ModeEntry& e = slot(r.slot);
        EXPECT_EQ(e.ModeNumber, r.mode) << r.slot;
        EXPECT_EQ(e.Width, r.w) << r.slot;
        EXPECT_EQ(e.Height, r.h) << r.slot;
        EXPECT_EQ(e.BitsPerPixel, r.bpp) << r.slot;
        EXPECT_EQ(e.RealMode, r.real) << r.slot;
        EXPECT_EQ(e.BytesPerScanLine, r.bytes) << r.slot;
    }
    for (int i = 18; i < ModeSlots; ++i) expect_free(i);
    // Then each VGA mode family's own record, with the built-in timing of its picture, and
    // the last Mode X record.
    for (uint8_t record = 0; record < VgaRecordCount; ++record) {
        const ModeEntry& e = slot(FirstVgaRecordSlot + record);
        const PictureSize& picture = VgaRecords[record].Picture;
        EXPECT_EQ(e.ModeNumber, VgaRecords[record].Mode) << int(record);
        EXPECT_EQ(e.RealMode, NoMode) << int(record);
        TimingRecord t{}, built_in{};
        mode_entry_to_timing(t, e);
        find_timing(built_in, picture.Width, picture.Height);
        EXPECT_TRUE(same_timing(t, built_in)) << int(record);
        EXPECT_EQ(e.Width, picture.Width) << int(record);
        EXPECT_EQ(e.Height, picture.Height) << int(record);
    }
    expect_free(LastModeXSlot);
    EXPECT_EQ(block().OriginalModeCount, 2);
    EXPECT_EQ(slot(0).HTotal, 0);
    // Both entries of a pair carry the built-in timing whole.
    for (int pair = 0; pair < 8; ++pair)
        for (int member = 0; member < 2; ++member) {
            TimingRecord t{};
            mode_entry_to_timing(t, slot(2 + 2 * pair + member));
            EXPECT_TRUE(same_timing(t, *BuiltinTimingIndex[pair].Timing)) << pair;
        }
}

TEST_F(ModeTableTest, TimingOfAKnownSizeReplacesItsPairInPlace) {
    std::vector<uint8_t> before = table_image();
    ASSERT_EQ(mode_table_add(sized(640, 480)), 1);
    std::vector<uint8_t> after = table_image();
    for (size_t i = 0; i < before.size(); ++i)
        if (i / sizeof(ModeEntry) != 10 && i / sizeof(ModeEntry) != 11) {
            ASSERT_EQ(before[i], after[i]) << "byte " << i;
        }
    EXPECT_EQ(slot(10).ModeNumber, 0x12A);
    EXPECT_EQ(slot(11).ModeNumber, 0x12B);
    EXPECT_EQ(slot(10).HTotal, 840);
    EXPECT_EQ(slot(11).DotClockHZ, 12345678);
    EXPECT_EQ(slot(11).BytesPerScanLine, 1280);
    EXPECT_EQ(slot(11).RealMode, 0x111);
}

TEST_F(ModeTableTest, A1024x768TimingGetsAPairOfItsOwn) {
    ASSERT_EQ(mode_table_add(sized(1024, 768)), 1);
    EXPECT_EQ(slot(0).ModeNumber, 0x105);
    EXPECT_EQ(slot(0).HTotal, 0);
    EXPECT_EQ(slot(18).ModeNumber, 0x132);
    EXPECT_EQ(slot(19).ModeNumber, 0x133);
    EXPECT_EQ(slot(18).RealMode, 0x105);
    EXPECT_EQ(slot(19).RealMode, 0x117);
    EXPECT_EQ(slot(19).BytesPerScanLine, 2048);
    expect_free(20);
}

// A replacement keeps its pair's slots, so a full table takes it; only a new size needs
// room. The first built-in pair, a pair in the middle and the last user pair.
TEST_F(ModeTableTest, AFullTableRefusesANewSizeAndTakesAReplacement) {
    fill_with_new_sizes(19);
    EXPECT_EQ(slot(54).ModeNumber, 0x156);
    EXPECT_EQ(slot(55).ModeNumber, 0x157);
    std::vector<uint8_t> full = table_image();
    EXPECT_EQ(mode_table_add(sized(900, 100)), 0);
    EXPECT_EQ(table_image(), full);
    struct Case {
        int16_t w, h;
        int slot;
    };
    for (const Case& c : {Case{640, 200, 2}, Case{110, 100, 38}, Case{118, 100, 54}}) {
        SCOPED_TRACE(c.slot);
        std::vector<uint8_t> before = table_image();
        ModeEntry replacement = sized(c.w, c.h);
        replacement.DotClockHZ = 7654321;
        ASSERT_EQ(mode_table_add(replacement), 1);
        std::vector<uint8_t> after = table_image();
        for (size_t i = 0; i < before.size(); ++i) {
            int changed = int(i / sizeof(ModeEntry));
            if (changed != c.slot && changed != c.slot + 1) {
                ASSERT_EQ(before[i], after[i]) << i;
            }
        }
        for (int member : {0, 1}) {
            EXPECT_EQ(slot(c.slot + member).ModeNumber, 0x120 + c.slot + member);
            EXPECT_EQ(slot(c.slot + member).DotClockHZ, 7654321);
            EXPECT_EQ(slot(c.slot + member).Width, c.w);
        }
        EXPECT_EQ(slot(c.slot + 1).BitsPerPixel, 16);
    }
    expect_free(LastModeXSlot);
}

TEST_F(ModeTableTest, ANewPairNeedsTwoFreeSlotsBelowTheVgaRecords) {
    fill_with_new_sizes(18);
    // Only slot 55 is left free: a new pair would reach the first VGA record.
    slot(54) = slot(53);
    slot(54).ModeNumber = 0x156;
    slot(54).Width = 999;
    std::vector<uint8_t> before = table_image();
    EXPECT_EQ(mode_table_add(sized(901, 100)), 0);
    EXPECT_EQ(table_image(), before);
}

TEST_F(ModeTableTest, RealModeIsTheSmallestStandardClassHoldingThePicture) {
    struct Case {
        int16_t w, h;
        uint16_t bpp, real;
    };
    // clang-format off
    const Case cases[] = {
        {640, 480, 8, 0x101},
        {640, 480, 16, 0x111},
        {641, 480, 8, 0x105},
        {640, 481, 16, 0x117},
        {1024, 768, 8, 0x105},
        {1025, 768, 8, 0x107},
        {1024, 769, 16, 0x11A},
        {1280, 1024, 8, 0x107},
        {2000, 2000, 16, 0x11A},
        {-5, -5, 8, 0x101},
        {320, 200, 15, 0x111},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(choose_real_mode(c.w, c.h, c.bpp), c.real) << c.w << "x" << c.h << "x" << c.bpp;
}

TEST_F(ModeTableTest, DepthsNormaliseTo8Or16) {
    const uint16_t in[] = {15, 16, 8, 24, 0, 32, 4};
    const uint16_t out[] = {16, 16, 8, 8, 8, 8, 8};
    for (size_t i = 0; i < sizeof(in) / sizeof(in[0]); ++i)
        EXPECT_EQ(normalize_bpp(in[i]), out[i]) << in[i];
}

TEST_F(ModeTableTest, FindTimingGivesTheTableEntryOrTheDefault) {
    TimingRecord t{};
    std::memset(&t, 0x5A, sizeof t);
    EXPECT_EQ(find_timing(t, 1024, 768), 0);
    EXPECT_TRUE(same_timing(t, DefaultTiming));
    EXPECT_EQ(find_timing(t, 320, 240), 1);
    EXPECT_TRUE(same_timing(t, *BuiltinTimingIndex[5].Timing));

    options().OriginalVesa1024x768 = 0;
    ASSERT_EQ(mode_table_add(sized(640, 200)), 1);
    EXPECT_EQ(find_timing(t, 640, 200), 1);
    EXPECT_EQ(t.HTotal, 840);
    EXPECT_EQ(t.DotClockHZ, 12345678);
}

// A user timing of no width or no height takes a pair of slots like any other; the
// scan for a timing passes over it to the entries after it, and a request for no
// size gets the default.
TEST_F(ModeTableTest, FindTimingPassesOverEntriesOfZeroSize) {
    const int16_t zero_sizes[][2] = {{0, 0}, {0, 224}, {512, 0}};
    for (const auto& size : zero_sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        mode_table_init();
        ASSERT_EQ(mode_table_add(sized(size[0], size[1])), 1);
        ASSERT_EQ(mode_table_add(sized(512, 224)), 1);
        EXPECT_EQ(slot(20).Width, 512);
        TimingRecord t{};
        EXPECT_EQ(find_timing(t, 512, 224), 1);
        EXPECT_EQ(t.HTotal, 712);
        EXPECT_EQ(find_timing(t, size[0], size[1]), 0);
        EXPECT_TRUE(same_timing(t, DefaultTiming));
    }
}

// As a user gives them: the 512x224 mode after a record of zeros, which is refused,
// gets its own timing.
TEST_F(ModeTableTest, AModeAfterAZeroSizeRecordIsSetWithItsOwnTiming) {
    std::vector<std::string> words(21, "0");
    words[0] = "-#";
    for (const char* value :
         {"-#",  "664", "512", "512", "560", "608", "656", "262",      "224",   "224", "234",
          "236", "261", "1",   "1",   "0",   "0",   "0",   "10454736", "15745", "6009"})
        words.push_back(value);
    run(words);
    ASSERT_EQ(int10(VbeSetMode, 0x4132).AX, VbeSuccess);
    sim::MonitorView view = pc.monitor();
    EXPECT_EQ(view.htotal, 664);
    EXPECT_EQ(view.vtotal, 262);
    EXPECT_EQ(view.active_width, 512);
    EXPECT_EQ(view.active_height, 224);
}

TEST_F(ModeTableTest, ConversionsCarryTheTimingAndLeaveTheModeFieldsAlone) {
    ModeEntry entry{};
    entry.ModeNumber = 0x1234;
    entry.BytesPerScanLine = 77;
    entry.BitsPerPixel = 3;
    entry.RealMode = 0x4321;
    timing_to_mode_entry(entry, *BuiltinTimingIndex[1].Timing);
    EXPECT_EQ(entry.ModeNumber, 0x1234);
    EXPECT_EQ(entry.BytesPerScanLine, 77);
    EXPECT_EQ(entry.BitsPerPixel, 3);
    EXPECT_EQ(entry.RealMode, 0x4321);
    EXPECT_EQ(entry.Width, 640);
    EXPECT_EQ(entry.Height, 476);
    EXPECT_EQ(entry.VDispEnd, 238);
    EXPECT_EQ(entry.Interlace, 1);
    TimingRecord back{};
    mode_entry_to_timing(back, entry);
    EXPECT_TRUE(same_timing(back, *BuiltinTimingIndex[1].Timing));
}

TEST_F(ModeTableTest, ModeListFollowsTheOriginalModesOption) {
    build_mode_list();
    std::vector<uint16_t> with(state().ModeNumberList, state().ModeNumberList + 19);
    std::vector<uint16_t> expected{0x105, 0x117};
    for (uint16_t m = 0x122; m <= 0x131; ++m) expected.push_back(m);
    expected.push_back(NoMode);
    EXPECT_EQ(with, expected);

    options().OriginalVesa1024x768 = 0;
    build_mode_list();
    std::vector<uint16_t> without(state().ModeNumberList, state().ModeNumberList + 17);
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(without, expected);
}

TEST_F(ModeTableTest, AFullTableListsFiftySixModesAndItsTerminator) {
    fill_with_new_sizes(19);
    build_mode_list();
    EXPECT_EQ(state().ModeNumberList[0], 0x105);
    EXPECT_EQ(state().ModeNumberList[55], 0x157);
    EXPECT_EQ(state().ModeNumberList[56], NoMode);
}

}  // namespace
