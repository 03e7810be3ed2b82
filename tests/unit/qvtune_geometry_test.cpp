// The picture's geometry in QVTUNE /T: + and - make it narrower or wider a character
// of the line at a time with the line rate kept, in the mode on screen (after M) or in
// every mode; the arrows take the mode on screen's pulses to either end of its
// blanking and beep beyond; the lines Enter prints give a fresh copy the same picture.
#include "tests/unit/qvtune_pattern_fixture.h"
#include "timing/vga_pictures.h"
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

class QvtuneGeometry : public QvtunePattern {
protected:
    std::vector<sim::MonitorView> views;

    sim::RunResult tune(const std::vector<std::string>& words, const std::string& keys) {
        views.clear();
        return qvtune(words, keys, [&]() { views.push_back(pc.monitor()); });
    }

    // The words of each QUORVEL line Enter printed, after QUORVEL.
    std::vector<std::vector<std::string>> printed_lines() {
        std::vector<std::vector<std::string>> found;
        std::istringstream lines(pc.console());
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::vector<std::string> command{std::istream_iterator<std::string>(words), {}};
            if (!command.empty() && command[0].find("QUORVEL") != std::string::npos)
                found.emplace_back(command.begin() + 1, command.end());
        }
        return found;
    }

    sim::MonitorView reading_of(uint16_t mode) {
        EXPECT_EQ(frame_get(int10(0x4F02, mode), Reg::AX), 0x004F);
        return pc.monitor();
    }
};

double active_microseconds(const sim::MonitorView& v) { return v.active_width * 1e6 / v.clock_hz; }

// Five steps narrower, back, and five wider: every timing at the starting line rate
// (the synthesiser's clock within 0.5%), the active part shorter at each step
// narrower and longer at each step wider, and back at the start exactly.
TEST_F(QvtuneGeometry, WidthStepsKeepTheLineRateAndMoveTheActiveWidthOneWay) {
    struct Case {
        const char* mode;
        const char* scope;  // "m": the mode on screen alone
    };
    for (const Case& c : {Case{"122", ""}, Case{"122", "m"}, Case{"12c", ""}, Case{"12c", "m"}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.scope);
        install_with({});
        std::string keys = c.scope + std::string(5, '-') + std::string(10, '+') + Enter;
        EXPECT_EQ(tune({"/T", c.mode}, keys).exit_code, TuneDone);
        EXPECT_EQ(pc.console().find('\a'), std::string::npos) << pc.console();
        size_t first = std::string(c.scope).size();
        ASSERT_EQ(views.size(), keys.size());
        const sim::MonitorView& start = views[first];
        for (size_t i = first; i < views.size(); ++i) {
            const sim::MonitorView& v = views[i];
            EXPECT_NEAR(v.hfreq_hz / start.hfreq_hz, 1.0, 0.005) << i;
            EXPECT_LE(v.hsync_end, v.htotal - 16) << i;
            EXPECT_GE(v.hsync_start, v.active_width + 8) << i;
            if (i == first) continue;
            double change = active_microseconds(v) - active_microseconds(views[i - 1]);
            if (i <= first + 5)
                EXPECT_LT(change, 0) << i;
            else
                EXPECT_GT(change, 0) << i;
        }
        EXPECT_EQ(views[first + 10].htotal, start.htotal);
        EXPECT_EQ(views[first + 10].clock_hz, start.clock_hz);
        EXPECT_EQ(views[first + 15].htotal, start.htotal - 5 * 8);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
}

// For every mode the other timings of the table take the steps too, the VGA modes'
// records among them; after M the mode on screen alone.
TEST_F(QvtuneGeometry, WidthForEveryModeChangesEveryTimingThatCanTakeIt) {
    struct Case {
        const char* keys;
        int16_t htotal_640x200, htotal_320x240, characters_of_12h;
    };
    for (const Case& c :
         {Case{"++", 880, 416, -2}, Case{"m++", 896, 416, 0}, Case{"--", 912, 448, 2}}) {
        SCOPED_TRACE(c.keys);
        install_with({});
        const ModeTable& modes = resident->state->Block.Modes;
        const ModeEntry& record_12h = modes.Slot[FirstVgaRecordSlot + vga_record_of(0x12)];
        int16_t htotal_12h = record_12h.HTotal;
        EXPECT_EQ(tune({"/T", "12c"}, c.keys + Enter).exit_code, TuneDone);
        for (int member : {0, 1}) {
            EXPECT_EQ(modes.Slot[0x22 - 0x20 + member].HTotal, c.htotal_640x200);
            EXPECT_EQ(modes.Slot[0x2C - 0x20 + member].HTotal, c.htotal_320x240);
        }
        EXPECT_EQ(record_12h.HTotal, htotal_12h + 8 * c.characters_of_12h);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
}

// The width stops where the blanking no longer holds the pulse and the centring's
// margins, and where the CRTC stops counting the line; the key past either beeps.
TEST_F(QvtuneGeometry, WidthBeepsAtTheEndsOfWhatTheCrtcSends) {
    install_with({});
    EXPECT_EQ(tune({"/T", "12c"}, "m++++++++" + Enter).exit_code, TuneDone);
    EXPECT_EQ(pc.console().substr(0, 2), "\aQ");
    ASSERT_EQ(views.size(), 10u);
    // 56 pixels of blanking: 8, the pulse of 4 characters and 16.
    EXPECT_EQ(views[8].htotal, 432 - 7 * 8);
    EXPECT_EQ(views[8].hsync_start, 328);
    EXPECT_EQ(views[8].hsync_end, 376 - 16);
    EXPECT_EQ(views[9].htotal, views[8].htotal);
    EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    install_with({"-#",  "4080", "640", "640", "768",      "848",   "4072",
                  "263", "200",  "200", "221", "223",      "262",   "1",
                  "1",   "0",    "0",   "0",   "64382400", "15780", "6000"});
    EXPECT_EQ(tune({"/T", "122"}, "m---" + Enter).exit_code, TuneDone);
    EXPECT_EQ(pc.console().substr(0, 2), "\aQ");
    ASSERT_EQ(views.size(), 5u);
    EXPECT_EQ(views[3].htotal, 4096);
    EXPECT_EQ(views[4].htotal, 4096);
}

// After M the arrows take the mode's pulses across its whole blanking: on 640x200 four
// characters left and fifteen right of where they start, 38 lines up and 20 down;
// each key past an end beeps.
TEST_F(QvtuneGeometry, ThePictureMovesToEachEndOfThePorchAndBeepsBeyond) {
    install_with({});
    std::string keys = "m";
    for (auto [key, count] : {std::pair{Left, 5}, {Right, 20}, {Up, 39}, {Down, 59}})
        for (int i = 0; i < count; ++i) keys += key;
    EXPECT_EQ(tune({"/T", "122"}, keys + Enter).exit_code, TuneDone);
    EXPECT_EQ(pc.console().substr(0, 4), "\a\a\a\a");
    auto at = [&](size_t keys_pressed) { return views.at(1 + keys_pressed); };
    EXPECT_EQ(at(0).hsync_start, 768);
    EXPECT_EQ(at(4).hsync_end, 896 - 16);  // the picture as far left as it goes
    EXPECT_EQ(at(5).hsync_end, 896 - 16);
    EXPECT_EQ(at(5 + 19).hsync_start, 640 + 8);  // and as far right
    EXPECT_EQ(at(5 + 20).hsync_start, 640 + 8);
    EXPECT_EQ(at(25 + 38).vsync_end, 263 - 2);  // as high
    EXPECT_EQ(at(25 + 39).vsync_end, 263 - 2);
    EXPECT_EQ(at(64 + 58).vsync_start, 200 + 1);  // as low
    EXPECT_EQ(at(64 + 59).vsync_start, 200 + 1);
}

// The lines Enter prints, given to a fresh copy as AUTOEXEC.BAT gives them (the first
// installs, each other one reconfigures), give the monitor the same picture as the
// tuned copy does.
TEST_F(QvtuneGeometry, TheRecordEnterPrintsReproducesTheMonitorsReading) {
    struct Case {
        const char* mode;
        std::string keys;
        int width, height;
        uint16_t vbe_mode;
    };
    const Case cases[] = {{"122", "m--" + Left + Up, 640, 200, 0x4122},
                          {"12c", "+++" + Right + Down, 320, 240, 0x412C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        install_with({});
        EXPECT_EQ(tune({"/T", c.mode}, c.keys + Enter).exit_code, TuneDone);
        std::vector<std::vector<std::string>> lines = printed_lines();
        ASSERT_GE(lines.size(), 1u) << pc.console();
        sim::MonitorView tuned = reading_of(c.vbe_mode);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
        install_with(lines[0]);
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(pc.run_program(lines[i]).exit_code, 0) << i;
        sim::MonitorView fresh = reading_of(c.vbe_mode);
        EXPECT_EQ(fresh.clock_hz, tuned.clock_hz);
        EXPECT_EQ(fresh.htotal, tuned.htotal);
        EXPECT_EQ(fresh.active_width, tuned.active_width);
        EXPECT_EQ(fresh.hsync_start, tuned.hsync_start);
        EXPECT_EQ(fresh.hsync_end, tuned.hsync_end);
        EXPECT_EQ(fresh.vsync_start, tuned.vsync_start);
        EXPECT_EQ(fresh.vtotal, tuned.vtotal);
        EXPECT_NE(tuned.htotal, c.width == 640 ? 896 : 432);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
}

// The geometry line under the status line: the width in per cent of the line and the
// characters and lines the picture can still move each way.
TEST_F(QvtuneGeometry, TheScreenShowsTheWidthAndTheRoomToMove) {
    install_with({});
    std::vector<std::string> rows;
    tune({"/T", "3"}, "-" + Escape);  // put back by Esc
    qvtune({"/T", "3"}, "m-" + Escape, [&]() { rows.push_back(text_row(22)); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "WIDTH 71% +- ROOM L4 R15 U38 D20");
    EXPECT_EQ(rows[2], "WIDTH 71% +- ROOM L4 R16 U38 D20");
}

}  // namespace
