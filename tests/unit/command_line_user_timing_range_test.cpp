// A -# record's rates: outside 15 kHz taken with a warning while no monitor is in
// force, refused outside the range of the monitor in force.
#include "user_timing_fixture.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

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

}  // namespace
