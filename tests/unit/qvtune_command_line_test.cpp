// What QVTUNE prints for its command line on the simulated PC: the usage for no words,
// the word at fault, the way to the presets, the frame rate it could not make and why,
// a forced scan the monitor cannot take, modelines from the command line and from a
// file (a line it cannot read named with its number), each checked against the
// monitor and added with /A.
#include "qvtune/qvtune.h"
#include "tests/unit/installer_run_fixture.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class QvtuneCommandLine : public InstallerRun {
protected:
    sim::RunResult qvtune(const std::vector<std::string>& words) {
        pc.console().clear();
        return pc.run_program(words, qvtune_main);
    }
    // The lines of a file QVTUNE reads, in the test's own scratch folder.
    std::string file_of(const std::string& name, const std::string& text) {
        std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << text;
        files.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& path : files) std::remove(path.c_str());
    }
    std::vector<std::string> files;
};

const char Made320x240[] =
    "320x240 on generic_15: line rate 15659.0 Hz, frame rate 60.00 Hz, progressive, dot clock "
    "6639395 Hz\n"
    "The monitor takes 15625.0-15750.0 Hz and 49.50-65.00 Hz (0.5% either way): in range.\n"
    "QUORVEL -# 424 320 320 336 368 416 261 240 240 242 245 260 1 1 0 0 0 6639395 15658 5999\n";

TEST_F(QvtuneCommandLine, EachRefusalSaysWhatToDo) {
    struct Case {
        std::vector<std::string> words;
        int exit_code;
        const char* output;
    };
    const Case cases[] = {
        {{"320", "240", "/X"}, TuneBadInput,
         "QVTUNE: unknown option /X. QVTUNE /? shows the usage.\n"},
        {{"320", "240", "/M:pall"}, TuneBadInput,
         "QVTUNE: monitor pall: unknown monitor preset. QVTUNE /L lists the presets and the "
         "order of the 16 fields.\n"},
        {{"640", "480", "/P"}, TuneRefused,
         "QVTUNE: no progressive 640x480 on generic_15: it takes 192 to 288 lines "
         "progressive.\n"},
        {{"320", "240", "/I"}, TuneRefused,
         "QVTUNE: no interlaced 320x240 on generic_15: it takes 350 to 576 lines "
         "interlaced.\n"},
        {{"640", "480", "/I", "/M:15625-15750,49.5-65,2,4.7,8,0.064,0.192,1.024,0,0,192,288,0,0"},
         TuneRefused,
         "QVTUNE: no interlaced 640x480 on "
         "15625-15750,49.5-65,2,4.7,8,0.064,0.192,1.024,0,0,192,288,0,0: it takes no "
         "interlaced lines.\n"},
        {{"modeline", "6.64", "320", "336", "368", "424", "240", "242", "245"}, TuneBadInput,
         "QVTUNE: a modeline is a clock in MHz and 8 numbers of pixels and lines. QVTUNE /? "
         "shows the usage.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(qvtune(c.words).exit_code, c.exit_code);
        EXPECT_EQ(pc.console(), c.output);
    }
    EXPECT_EQ(qvtune({}).exit_code, TuneDone);
    EXPECT_EQ(pc.console().rfind("QVTUNE makes a timing for your monitor", 0), 0u);
}

TEST_F(QvtuneCommandLine, AFrameRateItCannotMakeIsExplained) {
    EXPECT_EQ(qvtune({"320x240"}).exit_code, TuneDone);
    EXPECT_EQ(pc.console(), Made320x240);
    qvtune({"320", "224", "50", "/M:ntsc"});
    EXPECT_NE(pc.console().find("\nThe frame rate is 59.94 Hz, not the 50.00 Hz asked for: ntsc "
                                "takes 59.94-59.94 Hz.\nQUORVEL -# "),
              std::string::npos)
        << pc.console();
    qvtune({"320", "240", "120"});
    EXPECT_NE(pc.console().find("\nThe frame rate is 60.58 Hz, not the 120.00 Hz asked for: "
                                "generic_15 takes 49.50-65.00 Hz, and 240 lines with their "
                                "blanking fit no faster frame at its highest line rate, 15750.0 "
                                "Hz.\n"),
              std::string::npos)
        << pc.console();
    qvtune({"320", "288", "64"});
    EXPECT_NE(pc.console().find(": 288 lines with their blanking fit no faster frame at "
                                "generic_15's highest line rate, 15750.0 Hz.\n"),
              std::string::npos)
        << pc.console();
}

// The modeline QVTUNE's own 320x240 is, in the forms modeline generators write.
TEST_F(QvtuneCommandLine, AModelineIsCheckedAndAdded) {
    EXPECT_EQ(qvtune({"Modeline", "\"320x240_60", "15.66KHz\"", "6.639840", "320", "336", "368",
                      "424", "240", "242", "245", "261", "-hsync", "-vsync"})
                  .exit_code,
              TuneDone);
    EXPECT_EQ(pc.console(), Made320x240);
    EXPECT_EQ(qvtune({"25.175", "640", "656", "752", "800", "480", "490", "492", "525"}).exit_code,
              TuneRefused);
    EXPECT_NE(pc.console().find("OUT OF RANGE, not safe for it.\n"), std::string::npos);
    EXPECT_EQ(pc.console().find("QUORVEL -#"), std::string::npos);
    install();
    EXPECT_EQ(qvtune({"MODELINE", "tall", "6.639840", "320", "336", "368", "424", "240", "242",
                      "245", "261", "/A"})
                  .exit_code,
              TuneDone);
    EXPECT_NE(pc.console().find("Added to the resident QUORVEL as modes 12ch"), std::string::npos)
        << pc.console();
}

TEST_F(QvtuneCommandLine, AFileOfModelinesIsReadLineByLine) {
    std::string good = file_of("qvtune_good_modes.txt",
                               "# two timings\r\n"
                               "Modeline \"320x240\" 6.639840 320 336 368 424 240 242 245 261\r\n"
                               "\r\n"
                               "  modeline 512x224 10.454736 512 560 608 664 224 234 236 262\n"
                               "25.175 640 656 752 800 480 490 492 525\n");
    install();
    EXPECT_EQ(qvtune({"/F:" + good, "/A"}).exit_code, TuneRefused);
    const std::string& out = pc.console();
    EXPECT_EQ(out.rfind(good + " line 2:\n" + Made320x240 + "Added to the resident QUORVEL", 0),
              0u)
        << out;
    EXPECT_NE(out.find(good + " line 4:\n512x224 on generic_15:"), std::string::npos) << out;
    EXPECT_NE(out.find("Added to the resident QUORVEL as modes 132h"), std::string::npos) << out;
    EXPECT_NE(out.find(good + " line 5:\n640x480 on generic_15:"), std::string::npos) << out;
    EXPECT_NE(out.find("OUT OF RANGE"), std::string::npos) << out;

    std::string bad = file_of("qvtune_bad_modes.txt",
                              "6.639840 320 336 368 424 240 242 245 261\n"
                              "6.639840 320 336 368 424 240 242\n"
                              "6.639840 320 336 368 424 240 242 245 261 +csync\n");
    EXPECT_EQ(qvtune({"/F:" + bad, "/A"}).exit_code, TuneBadInput);
    EXPECT_EQ(pc.console(),
              "QVTUNE: " + bad +
                  " line 2: a modeline is a clock in MHz and 8 numbers of pixels and lines.\n"
                  "QVTUNE: " + bad +
                  " line 3: a modeline's flags are +hsync, -hsync, +vsync, -vsync, interlace and "
                  "doublescan.\n"
                  "Nothing was added.\n");
    EXPECT_EQ(qvtune({"/F:" + ::testing::TempDir() + "no_such_modes.txt"}).exit_code,
              TuneBadInput);
    EXPECT_EQ(pc.console(), "QVTUNE: cannot open " + ::testing::TempDir() + "no_such_modes.txt.\n");
}

}  // namespace
