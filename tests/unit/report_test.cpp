#include "installer/reports.h"
#include "installer_fixture.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class Reports : public InstallerFixture {};

TEST_F(Reports, StatusOfTheDefaultsStartsOnAFreshTextScreen) {
    ASSERT_EQ(parse({}), 1);
    RegisterFrame regs{};
    regs.AX = 0x0013;
    pc.int10(regs);
    print_status();
    EXPECT_EQ(take_console(), expected_text::status());
    EXPECT_EQ(pc.monitor().active_width, 720);  // mode 03h again, 720x400
    EXPECT_EQ(pc.monitor().active_height, 400);
}

TEST_F(Reports, StatusShowsEveryOptionAsSet) {
    ASSERT_EQ(
        parse({"-e", "-v", "-o", "-d", "-m-2", "-w0", "-x-16", "-y8", "-13", "-22", "-n", "-t"}),
        1);
    print_status();
    EXPECT_EQ(take_console(), expected_text::status({{"enabled", "off"},
                                                     {"VGA hook enabled", "off"},
                                                     {"original VESA 1024x768", "off"},
                                                     {"video memory", "-2"},
                                                     {"ModeX wait time", "0"},
                                                     {"center_x", "-16"},
                                                     {"center_y", "8"},
                                                     {"horizontal sync delay", "3"},
                                                     {"horizontal disp delay", "2"},
                                                     {"DBCS 640x480 text mode", "on"},
                                                     {"VBE 1.2 mode numbers", "on"},
                                                     {"true interlace", "on"}}));
}

std::string added_line(unsigned mode, int width, int height, int bpp, unsigned horz) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "\n\nQuorvel mode %x [%d x %d %d]\nHorz HZ...... %u\nVert HZ...... 6000\n", mode,
                  width, height, bpp, horz);
    return text;
}

TEST_F(Reports, ModeListOfAFreshTableWaitsForAKeyAfterEachEntry) {
    struct Size {
        int width, height;
        unsigned horz;
    };
    const Size sizes[] = {{640, 200, 15780}, {640, 476, 15780}, {320, 200, 15780},
                          {640, 240, 15780}, {640, 480, 15780}, {320, 240, 15780},
                          {384, 224, 15780}, {256, 240, 15840}};
    std::string expected =
        "\n\noriginal VESA mode 105 [1024 x 768]\n\n\noriginal VESA mode 117 [1024 x 768]\n";
    unsigned mode = 0x122;
    for (const Size& s : sizes) {
        expected += added_line(mode++, s.width, s.height, 8, s.horz);
        expected += added_line(mode++, s.width, s.height, 16, s.horz);
    }
    expected += "\nFree space left for 19 modes\n";

    pc.push_keys(std::string(18 + 1 + 1, ' '));
    print_mode_list();
    EXPECT_EQ(take_console(), expected);
    EXPECT_EQ(pc.keys_waiting(), 1u);  // 18 entries and the end: 19 waits
}

TEST_F(Reports, AFullTableLeavesNoFreeSpace) {
    // 19 user timings of new sizes fill the 38 free slots.
    for (int n = 0; n < 19; ++n) {
        std::string width = std::to_string(400 + 8 * n);
        ASSERT_EQ(parse({"-#",  "760", width, width, "600",      "640",   "750",
                         "263", "240", "240", "241", "243",      "262",   "1",
                         "1",   "0",   "0",   "0",   "11400000", "15000", "5700"}),
                  1);
    }
    pc.push_keys(std::string(57, ' '));
    print_mode_list();
    std::string text = take_console();
    EXPECT_NE(
        text.find("Quorvel mode 157 [544 x 240 16]\nHorz HZ...... 15000\nVert HZ...... 5700\n"),
        std::string::npos);
    EXPECT_TRUE(text.ends_with("Vert HZ...... 5700\n\nFree space left for 0 modes\n"));
    EXPECT_EQ(pc.keys_waiting(), 0u);  // 56 entries and the end
}

const char ZeroLastModeX[] =
    "Last ModeX Mode Information\n"
    "Actual Width. 0\nActual Height 0\n"
    "HTotal....... 0\nHDispEnd..... 0\nHBlankStart.. 0\nHSyncStart... 0\nHSyncEnd..... 0\n"
    "HBlankEnd.... 0\nVTotal....... 0\nVDispEnd..... 0\nVBlankStart.. 0\nVSyncStart... 0\n"
    "VSyncEnd..... 0\nVBlankEnd.... 0\nDoubleScan... 0\nInterlace.... 0\n"
    "DotClockHZ... 0\nHorz HZ...... 0\nVert HZ...... 0\n";

TEST_F(Reports, LastModeXBeforeAnyCaptureIsAllZero) {
    pc.push_keys("  ");
    print_last_modex();
    EXPECT_EQ(take_console(), ZeroLastModeX);
    EXPECT_EQ(pc.keys_waiting(), 1u);
}

TEST_F(Reports, LastModeXShowsEveryPrintedFieldOfTheSlot) {
    ModeEntry& last = state().Block.Modes.Slot[LastModeXSlot];
    // The twelve CRTC values and the five flags, 1 to 17 in record order.
    const int16_t values[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    std::memcpy(&last.HTotal, values, sizeof values);
    last.Width = -320;
    last.Height = 240;
    last.DotClockHZ = 12587500;
    // The rates are the report's own reckoning from the clock and the totals, whatever
    // the record's rate fields hold.
    last.HorzHZ = 1;
    last.VertHZ = 2;
    pc.push_keys(" ");
    print_last_modex();
    EXPECT_EQ(
        take_console(),
        "Last ModeX Mode Information\n"
        "Actual Width. -320\nActual Height 240\n"
        "HTotal....... 1\nHDispEnd..... 2\nHBlankStart.. 3\nHSyncStart... 4\nHSyncEnd..... 5\n"
        "HBlankEnd.... 6\nVTotal....... 7\nVDispEnd..... 8\nVBlankStart.. 9\nVSyncStart... 10\n"
        "VSyncEnd..... 11\nVBlankEnd.... 12\nDoubleScan... 15\nInterlace.... 16\n"
        "DotClockHZ... 12587500\nHorz HZ...... 12587500\nVert HZ...... 179821428\n"
        // No timing is of that size.
        "Shown with... the 640x200 fallback: no timing holds this size\n");
}

}  // namespace
