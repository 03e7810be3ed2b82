// QVTUNE's command line: what each form asks for, and every kind of bad input refused
// with a reason.
#include "qvtune/tune_arguments.h"
#include "timing/timing_record.h"
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Words {
    std::vector<std::string> text;
    std::vector<const char*> pointers;
    explicit Words(std::vector<std::string> words) : text(std::move(words)) {
        for (const std::string& word : text) pointers.push_back(word.c_str());
    }
};

// The request points into the words it was read from: they are kept for the rest of
// the run.
const char* read(const std::vector<std::string>& words, TuneRequest& request) {
    static std::deque<Words> kept;
    Words& list = kept.emplace_back(words);
    return read_tune_arguments(uint16_t(list.pointers.size()), list.pointers.data(), request);
}

struct GoodCase {
    std::vector<std::string> words;
    TuneAction action;
    int width, height;
    double refresh;
    std::string monitor;
    int add;
};

TEST(QvtuneArguments, FormsThatMakeARequest) {
    const GoodCase cases[] = {
        {{"320", "240"}, TuneAction::Make, 320, 240, 60, "generic_15", 0},
        {{"320", "240", "50"}, TuneAction::Make, 320, 240, 50, "generic_15", 0},
        {{"640", "480", "59.94", "/M:ntsc"}, TuneAction::Make, 640, 480, 59.94, "ntsc", 0},
        {{"/a", "-m:PAL", "384", "288"}, TuneAction::Make, 384, 288, 60, "PAL", 1},
        {{"1", "2048", "/A"}, TuneAction::Make, 1, 2048, 60, "generic_15", 1},
        {{"/?"}, TuneAction::Usage, 0, 0, 60, "generic_15", 0},
        {{"320", "/L"}, TuneAction::ListPresets, 320, 0, 60, "generic_15", 0},
        {{"-l"}, TuneAction::ListPresets, 0, 0, 60, "generic_15", 0},
        {{}, TuneAction::Usage, 0, 0, 60, "generic_15", 0},
        {{"/h"}, TuneAction::Usage, 0, 0, 60, "generic_15", 0},
        {{"-?"}, TuneAction::Usage, 0, 0, 60, "generic_15", 0},
        {{"320x240"}, TuneAction::Make, 320, 240, 60, "generic_15", 0},
        {{"640X480", "50", "/A"}, TuneAction::Make, 640, 480, 50, "generic_15", 1},
    };
    for (const GoodCase& c : cases) {
        TuneRequest request{};
        const char* problem = read(c.words, request);
        std::string words = ::testing::PrintToString(c.words);
        ASSERT_EQ(problem, nullptr) << words << ": " << problem;
        EXPECT_EQ(request.Action, c.action) << words;
        if (c.action != TuneAction::Make) continue;
        EXPECT_EQ(request.Width, c.width) << words;
        EXPECT_EQ(request.Height, c.height) << words;
        EXPECT_EQ(request.Refresh, c.refresh) << words;
        EXPECT_EQ(std::string(request.Monitor), c.monitor) << words;
        EXPECT_EQ(request.AddToResident, c.add) << words;
    }
}

TEST(QvtuneArguments, BadInputIsRefusedWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {"320"},
        {"0", "240"},
        {"320", "0"},
        {"2049", "240"},
        {"320", "-240"},
        {"320x", "240"},
        {"320", "240", "60Hz"},
        {"320", "240", "0"},
        {"320", "240", "201"},
        {"99999", "240"},
        {"320", "240", "/M:"},
        {"320", "240", "/Mpal"},
        {"320", "240", "/X"},
        {"320", "240", "/AB"},
        {"320x", "60"},
        {"x240"},
        {"320x240", "240", "60"},
        {"320", "240", "/P", "/F:MODES.TXT"},
        {"6.64", "320", "336", "368", "424", "240", "242", "245", "261", "/I"},
        {"/F:MODES.TXT", "/P"},
    };
    for (const std::vector<std::string>& words : cases) {
        TuneRequest request{};
        EXPECT_NE(read(words, request), nullptr) << ::testing::PrintToString(words);
    }
}

// The scan of /P and /I, a modeline's words joined again as the command line had them
// (its negative flags are no options), a file of modelines.
TEST(QvtuneArguments, ScansModelinesAndFiles) {
    TuneRequest request{};
    ASSERT_EQ(read({"320", "240", "/p"}, request), nullptr);
    EXPECT_EQ(request.Scan, TuneScan::Progressive);
    ASSERT_EQ(read({"-I", "640", "480"}, request), nullptr);
    EXPECT_EQ(request.Scan, TuneScan::Interlaced);
    ASSERT_EQ(read({"Modeline", "\"320x240\"", "6.64", "320", "336", "368", "424", "240", "242",
                    "245", "261", "-hsync", "-VSync", "/M:arcade_15", "/A"},
                   request),
              nullptr);
    EXPECT_EQ(request.Action, TuneAction::Modeline);
    EXPECT_STREQ(request.Modeline,
                 "Modeline \"320x240\" 6.64 320 336 368 424 240 242 245 261 -hsync -VSync");
    EXPECT_STREQ(request.Monitor, "arcade_15");
    EXPECT_EQ(request.AddToResident, 1);
    ASSERT_EQ(read({"\"a\"", "6.64"}, request), nullptr);
    EXPECT_EQ(request.Action, TuneAction::Modeline);
    ASSERT_EQ(read({"/F:modes.txt", "/a"}, request), nullptr);
    EXPECT_EQ(request.Action, TuneAction::ModelineFile);
    EXPECT_STREQ(request.File, "modes.txt");
    EXPECT_EQ(request.AddToResident, 1);
}

// A refusal that is about one word names it.
TEST(QvtuneArguments, AnUnknownOptionIsNamed) {
    TuneRequest request{};
    EXPECT_STREQ(read({"320", "240", "/X"}, request), "unknown option");
    EXPECT_STREQ(request.Word, "/X");
    EXPECT_STREQ(read({"320", "240", "-ab"}, request), "unknown option");
    EXPECT_STREQ(request.Word, "-ab");
    EXPECT_STREQ(read({"320", "240", "60Hz"}, request), "the refresh rate is not a number");
    EXPECT_EQ(request.Word, nullptr);
}

// A size or a refresh rate out of range is refused with the range the user may give.
TEST(QvtuneArguments, ARefusedSizeOrRateNamesItsRange) {
    const struct {
        std::vector<std::string> words;
        std::string reason;
    } cases[] = {
        {{"2049", "240"}, "width and height must be 1 to 2048"},
        {{"320", "0"}, "width and height must be 1 to 2048"},
        {{"320", "240", "201"}, "the refresh rate must be 1 to 200 Hz"},
        {{"320", "240", "0.5"}, "the refresh rate must be 1 to 200 Hz"},
    };
    for (const auto& c : cases) {
        TuneRequest request{};
        const char* problem = read(c.words, request);
        ASSERT_NE(problem, nullptr) << ::testing::PrintToString(c.words);
        EXPECT_EQ(std::string(problem), c.reason) << ::testing::PrintToString(c.words);
    }
}

TEST(QvtunePatternArguments, TheModeOfSlashTIsHexadecimal) {
    struct Case {
        std::vector<const char*> words;
        uint16_t mode;  // NoMode: none given
    };
    const Case cases[] = {
        {{"/T"}, NoMode}, {{"/t", "122"}, 0x122}, {{"-T", "13"}, 0x13}, {{"/T", "1fF"}, 0x1FF}};
    for (const Case& c : cases) {
        TuneRequest request{};
        EXPECT_EQ(read_tune_arguments(uint16_t(c.words.size()), c.words.data(), request), nullptr);
        EXPECT_EQ(request.Action, TuneAction::TestPattern);
        EXPECT_EQ(request.PatternMode, c.mode);
    }
    struct Refusal {
        std::vector<const char*> words;
        const char* message;
    };
    const Refusal refusals[] = {{{"/T", "200"}, "the mode is past the last VBE mode number, 1FF"},
                                {{"/T", "999"}, "the mode is past the last VBE mode number, 1FF"},
                                {{"/T", "12x"}, "the mode is not a hexadecimal number"},
                                {{"/T", "122", "/A"}, "nothing may follow the mode of /T"}};
    for (const Refusal& r : refusals) {
        TuneRequest request{};
        const char* message =
            read_tune_arguments(uint16_t(r.words.size()), r.words.data(), request);
        ASSERT_NE(message, nullptr) << r.words[1];
        EXPECT_STREQ(message, r.message) << r.words[1];
    }
}

}  // namespace
