// The Mode X re-timing: the captured size in its slot, its timing, and the fall-back.
#include "hw/voodoo.h"
#include "tests/unit/retime_fixture.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Mode 13h and its 240-line Mode X tweak (480 lines of two per row): the captured
// size is kept in its slot and picks the built-in timing of that size.
TEST_F(Retime, ModeXCapturesItsSizeAndPicksItsTiming) {
    struct Tweak {
        uint8_t index, value;
    };
    struct Case {
        const char* name;
        std::vector<Tweak> tweak;
        int16_t height;
        uint8_t hsync_start;  // CRTC 0x04 of the built-in timing of the size
    };
    const Case cases[] = {
        {"mode 13h", {}, 200, 768 / 8},
        {"240 lines",
         {{0x11, 0x2C},
          {0x06, 0x0D},
          {0x07, 0x3E},
          {0x10, 0xEA},
          {0x11, 0xAC},
          {0x12, 0xDF},
          {0x15, 0xE7},
          {0x16, 0x06}},
         240,
         752 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bios_mode(0x0013);
        for (const Tweak& t : c.tweak) pc.set_crtc(t.index, t.value);
        retime_mode_x(state().Block.Modes.Slot[LastModeXSlot], Mode13hSet{}, Placement{});
        const ModeEntry& captured = state().Block.Modes.Slot[LastModeXSlot];
        EXPECT_EQ(captured.Width, 640);
        EXPECT_EQ(captured.Height, c.height);
        EXPECT_EQ(pc.crtc(0x04), c.hsync_start);
        EXPECT_EQ(pc.monitor().active_height, c.height);
    }
}

// A size no timing holds takes mode 13h's record, a user timing of the mode if one
// replaced it; so does mode 13h's own size, which the pair of that size does not move.
TEST_F(Retime, ModeXFallsBackToMode13hsRecord) {
    for (int16_t width : {720, 640}) {
        SCOPED_TRACE(width);
        mode_table_init();
        bios_mode(0x0013);
        reprogram_mode_x(width, 200, Placement{});
        EXPECT_EQ(pc.card_reg(0x40), 0x4D4Au);
        replace_640x200(28322000);
        replace_record_640x200(Mode13hRecord, 25175000);
        bios_mode(0x0013);
        reprogram_mode_x(width, 200, Placement{});
        EXPECT_EQ(pc.card_reg(0x40), 0xD172u);
    }
}

}  // namespace
