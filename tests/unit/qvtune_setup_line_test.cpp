// What Enter prints in QVTUNE /T is the whole set-up from scratch: fed to a fresh PC
// as AUTOEXEC.BAT would run it, line by line, its lines give a resident block equal to
// the tuned one byte for byte (the fields the copy keeps changing aside), and no line
// is longer than the 126 characters of a DOS command line.
#include "installer/option_table.h"
#include "qvtune/qvtune.h"
#include "qvtune/setup_words.h"
#include "tests/unit/installer_run_fixture.h"
#include <gtest/gtest.h>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Right("\0M", 2), Up("\0H", 2), Left("\0K", 2), PageDown("\0Q", 2);
const std::string Enter = "\r";

// Timings QVTUNE makes for a PAL television, which the copy made for it takes; -o
// brings back the card's own 1024x768 modes that -rpal leaves out.
constexpr char PalFile[] =
    "-rpal -t -n -w10\r\n"
    "-# 320 256 256 264 288 312 312 224 224 259 261 311 1 1 0 0 0 4992460 15601 5000 "
    "-# 472 384 384 400 432 464 312 288 288 291 293 311 1 1 0 0 0 7363542 15600 5000\r\n"
    "-# 408 320 320 336 368 400 312 240 240 267 269 311 1 1 0 0 0 6363555 15596 4999\r\n"
    "-v -o -d -m8 -y-2\r\n";

// The block without what the copy keeps changing as it runs: its PSP, the display of
// the mode in effect, the Mode X countdown and the last Mode X timing captured.
std::vector<uint8_t> lasting_state(ResidentBlock block) {
    block.ResidentPsp = 0;
    block.ModeXCountdown = 0;
    uint32_t memory = block.Display.VideoMemoryBytes;
    block.Display = DisplayState{};
    block.Display.VideoMemoryBytes = memory;
    block.Modes.Slot[LastModeXSlot] = ModeEntry{};
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&block);
    return std::vector<uint8_t>(bytes, bytes + sizeof block);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find_first_not_of('\a')));
    return lines;
}

struct Case {
    const char* name;
    const char* file;
    std::vector<std::string> install;
    std::string keys;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class QvtuneSetupLine : public InstallerRun, public ::testing::WithParamInterface<Case> {};

TEST_P(QvtuneSetupLine, EntersLinesGiveAFreshCopyTheTunedBlock) {
    const Case& c = GetParam();
    if (c.file[0] != '\0') pc.put_file("C:\\QUORVEL.CFG", c.file);
    sim::ProgramCopy& tuned = install(c.install);
    pc.push_keys(c.keys);
    pc.console().clear();
    ASSERT_EQ(pc.run_program({"/T"}, qvtune_main).exit_code, TuneDone);
    std::vector<std::string> lines = lines_of(pc.console());
    ASSERT_FALSE(lines.empty());
    std::vector<uint8_t> expected = lasting_state(tuned.state->Block);

    sim::Pc fresh;
    sim::ProgramCopy* copy = nullptr;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_LE(line.size(), 126u);
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string word; in >> word;) words.push_back(word);
        ASSERT_EQ(words.front(), "QUORVEL");
        words.erase(words.begin());
        fresh.console().clear();
        sim::RunResult result = fresh.run_program(words);
        if (!copy) copy = result.copy;
        EXPECT_EQ(fresh.console().find("Invalid"), std::string::npos) << fresh.console();
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(lasting_state(copy->state->Block), expected) << pc.console();
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, QvtuneSetupLine,
    ::testing::Values(
        Case{"defaults", "", {}, Enter},
        Case{"placement", "", {"-x-16"}, Right + Up + "12" + Enter},
        // Options of every kind, a monitor, three user timings, the placement moved for
        // every mode and one timing moved alone: more than one command line's worth.
        Case{"pal", PalFile, {}, Right + Up + "1" + "m" + Left + Left + PageDown + Up + Enter},
        Case{"user timing replacing a built-in one", "", {"-#", "896", "640", "640", "776",
             "856", "888", "263", "200", "200", "221", "223", "262", "1", "1", "0", "0", "0",
             "14138880", "15780", "6000"}, "m" + Right + Enter}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ? *c : '_';
        return name;
    });

// The set-up of the PAL file is longer than a command line: the lines split between
// words, a -# record always whole on one line, and -r on the first.
TEST_F(InstallerRun, TheLongSetUpSplitsBetweenUnits) {
    pc.put_file("C:\\QUORVEL.CFG", PalFile);
    install();
    pc.push_keys(Enter);
    pc.console().clear();
    ASSERT_EQ(pc.run_program({"/T"}, qvtune_main).exit_code, TuneDone);
    std::vector<std::string> lines = lines_of(pc.console());
    ASSERT_GE(lines.size(), 2u) << pc.console();
    EXPECT_EQ(lines[0].rfind("QUORVEL -rpal -v -o -m8 -w10 -d -n -t -y-2 -# ", 0), 0u) << lines[0];
    for (const std::string& line : lines) {
        size_t records = 0;
        for (size_t at = line.find("-# "); at != std::string::npos; at = line.find("-# ", at + 1))
            ++records;
        std::istringstream in(line);
        size_t words = 0;
        for (std::string word; in >> word;) ++words;
        EXPECT_GE(words, 1 + records * 21) << line;
    }
}

// QVTUNE's own list of the options it writes holds the defaults of QUORVEL's table.
TEST(QvtuneSetupOptions, AFreshCopysOptionsAreTheOptionTablesDefaults) {
    ResidentOptions table{}, fresh{};
    option_defaults(table);
    fresh_options(fresh);
    EXPECT_EQ(std::memcmp(&table, &fresh, sizeof table), 0);
}

}  // namespace
