// Each family of standard VGA modes has a timing record of its own: the mode hook
// re-times the family's modes with it and no other mode, and "-#MM" sets the record of
// mode MM alone.
#include "installer_fixture.h"
#include "resident_fixture.h"
#include "timing/builtin_timings.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

// The 640x200 and 320x200 timings with their horizontal total widened by a character,
// told apart from the built-in ones by the total the monitor counts.
std::vector<std::string> words_of(const TimingRecord& t) {
    std::vector<std::string> words;
#define TIMING_WORD(type, name) words.push_back(std::to_string(t.name));
    TIMING_FIELDS(TIMING_WORD)
#undef TIMING_WORD
    return words;
}
TimingRecord widened(int16_t width, int16_t height) {
    TimingRecord t{};
    for (const BuiltinTimingEntry* e = BuiltinTimingIndex; e->Width != 0; ++e)
        if (e->Width == width && e->Height == height) t = *e->Timing;
    t.HTotal = int16_t(t.HTotal + 8);
    t.HorzHZ = int32_t(int64_t(t.DotClockHZ) / t.HTotal);
    t.VertHZ = int32_t(int64_t(t.DotClockHZ) * 100 / (int32_t(t.HTotal) * t.VTotal));
    return t;
}
std::vector<std::string> record_words(const char* option, const TimingRecord& t) {
    std::vector<std::string> words = words_of(t);
    words.insert(words.begin(), option);
    return words;
}

class VgaRecords : public ResidentFixture {};

// -#MM on one mode of a family: every mode of the family gets the new total, the
// other families and the added mode of the same size keep theirs.
TEST_F(VgaRecords, TheHookRetimesAFamilyWithItsRecordAlone) {
    struct Case {
        const char* option;
        int16_t width, height;
        std::vector<uint16_t> family;
    };
    const Case cases[] = {
        {"-#03", 640, 200, {0x02, 0x03, 0x07}},
        {"-#13", 640, 200, {0x13}},
        {"-#0e", 640, 200, {0x06, 0x0E}},
        {"-#04", 320, 200, {0x04, 0x05, 0x0D}},
        {"-#01", 320, 200, {0x00, 0x01}},
        {"-#11", 640, 480, {0x0F, 0x10, 0x11, 0x12}},
    };
    const uint16_t others[] = {0x01, 0x03, 0x04, 0x06, 0x12, 0x13};
    std::vector<int> htotal_before;
    for (uint16_t mode : others) {
        int10(mode);
        htotal_before.push_back(pc.monitor().htotal);
    }
    int10(VbeSetMode, 0x122);
    int vbe_htotal = pc.monitor().htotal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        run({"-u"});
        TimingRecord t = widened(c.width, c.height);
        copy = &install(record_words(c.option, t));
        pc.set_running_copy(copy);
        EXPECT_EQ(pc.console().find("Invalid"), std::string::npos) << pc.console();
        for (uint16_t mode : c.family) {
            int10(mode);
            EXPECT_EQ(pc.monitor().htotal, t.HTotal) << mode;
        }
        for (size_t i = 0; i < std::size(others); ++i) {
            bool in_family = false;
            for (uint16_t m : c.family) in_family = in_family || m == others[i];
            if (in_family) continue;
            int10(others[i]);
            EXPECT_EQ(pc.monitor().htotal, htotal_before[i]) << others[i];
        }
        int10(VbeSetMode, 0x122);
        EXPECT_EQ(pc.monitor().htotal, vbe_htotal);
    }
}

class VgaRecordOption : public InstallerFixture {
protected:
    ModeTable table() { return state().Block.Modes; }
};

// A record takes a timing of its mode's picture; any other size, or a mode that is not
// re-timed, is refused and the table stays as it was.
TEST_F(VgaRecordOption, ARecordTakesATimingOfItsPictureOnly) {
    struct Case {
        std::vector<std::string> words;
        uint16_t result;
        const char* message;
        int record;  // the record set, -1 for none
    };
    const Case cases[] = {
        {record_words("-#13", widened(640, 200)), 1, "", Mode13hRecord},
        {record_words("-#0D", widened(320, 200)), 1, "", Graphics320Record},
        {record_words("-#13", widened(640, 240)), 1,
         "Invalid -#13 record 640x240: mode 13h is shown as 640x200\n", -1},
        {record_words("-#0d", widened(640, 480)), 1,
         "Invalid -#0d record 640x480: mode 0dh is shown as 320x200\n", -1},
        {record_words("-#08", widened(640, 200)), 0, "Invalid command line option\n", -1},
        {record_words("-#14", widened(640, 200)), 0, "Invalid command line option\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0]);
        mode_table_init();
        ModeTable before = table();
        EXPECT_EQ(parse(c.words), c.result);
        EXPECT_EQ(take_console(), c.message);
        ModeTable after = table();
        for (uint16_t slot = 0; slot < ModeTableSlots; ++slot) {
            bool set = c.record >= 0 && slot == FirstVgaRecordSlot + c.record;
            EXPECT_EQ(std::memcmp(&before.Slot[slot], &after.Slot[slot], sizeof(ModeEntry)) != 0,
                      set)
                << slot;
        }
    }
}

}  // namespace
