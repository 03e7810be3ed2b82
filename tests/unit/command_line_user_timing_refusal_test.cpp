// A -# record that the card cannot show, or with a word that is no number of its
// field: refused with the reason, the table as it was, the walk going on.
#include "user_timing_fixture.h"
#include <string>
#include <vector>

namespace {

// One refusal to provoke: the words to parse and the exact console text they must leave, with a
// label that names the case when a check fails.
struct BadRecord {
    const char* what;
    // Word 0 is the option itself, so an index is the place of the value in the record counted
    // from 1: 1 is HTotal, 7 VTotal, 18 DotClockHZ. The option that follows the record is added by
    // the loop.
    std::vector<std::string> words;
    const char* message;
};

// Each refused with its message: the table keeps the built-in 640x480 pair, and the
// walk goes on to the option after the record as after an option out of range.
TEST_F(UserTiming, ARecordTheCardCannotShowIsRefusedWithTheReason) {
    // The sizes in the messages come after interlace has doubled the height, so -240 is reported
    // as -480 and 200 as 400. A horizontal sync is measured in whole characters: 729 and 735 both
    // divide by 8 to 91, a pulse of 0 characters although it is 6 pixels wide. The vertical sync
    // of the unchanged record starts at 241, so an end of 241 gives 0 lines and one of 258 gives
    // 17, just past the limit of 16. An end equal to its start thus passes the rising order and is
    // left to the pulse check.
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
        // The -e of the case before has left Enabled at 0, which would satisfy the check below by
        // itself; starting afresh makes each case prove it anew.
        reset();
        std::vector<std::string> words = c.words;
        words.push_back("-e");
        // A refused record does not end the walk, so the result is still 1; a record cut short
        // gives 0 instead.
        EXPECT_EQ(parse(words), 1);
        // The whole console text is compared, so a second complaint about the same record would
        // fail: with values 3 and 19 both bad, value 3 alone is reported.
        EXPECT_EQ(take_console(), c.message);
        EXPECT_EQ(options().Enabled, 0);
        // 18 is the count before the record, so no slot went to a new size such as 8x240. Slot 10
        // is the first of the 640x480 pair and must keep its HTotal of 864.
        EXPECT_EQ(used_slots(), 18);
        EXPECT_EQ(state().Block.Modes.Slot[10].HTotal, 864);
    }
}

}  // namespace
