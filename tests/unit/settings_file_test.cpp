// QUORVEL.CFG on the simulated PC: read by a first installation beside the program
// (C:\QUORVEL.COM) before its command line, and by any run that names a file with
// @FILE; QVTUNE's S and /S write it whole under another name and rename it over the
// old one, keeping the rest of the file; a power cut at any change to the disk leaves
// the old file or the new one for the next installation to read.
#include "transient/settings_file.h"
#include "platform/sim/sim_fault.h"
#include "qvtune/qvtune.h"
#include "qvtune/setup_words.h"
#include "timing/modeline.h"
#include "tests/unit/installer_run_fixture.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char File[] = "C:\\QUORVEL.CFG";
constexpr char Written[] = "C:\\QUORVEL.$$$";
constexpr char Backup[] = "C:\\QUORVEL.BAK";
// QVTUNE's own timings of three sizes, and a modeline of a fourth.
constexpr char Record256x224[] =
    "-# 336 256 256 272 296 328 261 224 224 234 237 260 1 1 0 0 0 5261865 15660 6000";
constexpr char Record384x288[] =
    "-# 504 384 384 400 440 496 308 288 288 289 292 307 1 1 0 0 0 7937152 15748 5113";
constexpr char Record320x240[] =
    "-# 424 320 320 336 368 416 261 240 240 242 245 260 1 1 0 0 0 6639395 15658 5999";
constexpr char Modeline512x224[] = "Modeline \"512x224\" 10.454736 512 560 608 664 224 234 236 262";

const std::string Right("\0M", 2), Up("\0H", 2), Enter = "\r", Escape = "\x1b";

class SettingsFile : public InstallerRun {
protected:
    sim::RunResult qvtune(const std::vector<std::string>& words, const std::string& keys = "") {
        pc.push_keys(keys);
        pc.console().clear();
        return pc.run_program(words, qvtune_main);
    }
    const ResidentBlock& block(const sim::ProgramCopy& copy) { return copy.state->Block; }
    // The added mode of that size and 8 bits per pixel, or null.
    const ModeEntry* mode_of(const sim::ProgramCopy& copy, int16_t width, int16_t height) {
        for (const ModeEntry& entry : block(copy).Modes.Slot)
            if (entry.ModeNumber != NoMode && entry.ModeNumber >= 0x120 && entry.Width == width &&
                entry.Height == height && entry.BitsPerPixel == 8)
                return &entry;
        return nullptr;
    }
    std::string file(const char* name) {
        const std::string* text = pc.file(name);
        return text ? *text : "(none)";
    }
};

// Options, a -# record on a line of any length, a modeline and comments are applied
// before the command line, whose words win; a bad line is named and skipped whole.
TEST_F(SettingsFile, AFirstInstallationReadsTheFileBesideTheProgramBeforeItsCommandLine) {
    pc.put_file(File, std::string("; the cabinet\r\n"
                                  "-n -w10 -x2 ") +
                          Record256x224 + " " + Record384x288 +
                          " # two sizes on one long line\r\n"
                          "\r\n" +
                          Modeline512x224 + "  ; a modeline\r\n"
                          "-y1 -z -t\r\n"
                          "-x20\r\n"
                          "320 240\n");
    sim::ProgramCopy& copy = install({"-x3"});
    const ResidentOptions& options = block(copy).Options;
    EXPECT_EQ(options.StandardVbeNumbers, 1);
    EXPECT_EQ(options.ModeXWaitTime, 10);
    EXPECT_EQ(options.Picture.center_x, 3);
    EXPECT_EQ(options.Picture.center_y, 0);  // its line was skipped whole
    EXPECT_EQ(options.TrueInterlace, 0);
    ASSERT_NE(mode_of(copy, 256, 224), nullptr);
    EXPECT_EQ(mode_of(copy, 256, 224)->HTotal, 336);
    ASSERT_NE(mode_of(copy, 384, 288), nullptr);
    ASSERT_NE(mode_of(copy, 512, 224), nullptr);
    EXPECT_EQ(mode_of(copy, 512, 224)->HSyncStart, 560);
    EXPECT_EQ(pc.console().rfind("C:\\QUORVEL.CFG line 5: Unknown option Z\n"
                                 "C:\\QUORVEL.CFG line 5: the line is skipped.\n"
                                 "C:\\QUORVEL.CFG line 6: Invalid -x option\n"
                                 "C:\\QUORVEL.CFG line 7: a modeline is a clock in MHz and 8 "
                                 "numbers of pixels and lines; the line is skipped.\n"
                                 "Status:-\n",
                                 0),
              0u)
        << pc.console();
}

// A later run reads no file of its own accord: the toggles of the file are never
// flipped again. One it names with @FILE it takes as it takes its command line.
TEST_F(SettingsFile, ALaterRunReadsOnlyTheFileItNames) {
    pc.put_file(File, "-n\n");
    sim::ProgramCopy& copy = install();
    EXPECT_EQ(block(copy).Options.StandardVbeNumbers, 1);
    EXPECT_EQ(run({"-x1"}).exit_code, 0);
    EXPECT_EQ(block(copy).Options.StandardVbeNumbers, 1);
    EXPECT_EQ(block(copy).Options.Picture.center_x, 1);
    pc.put_file("GAMES.CFG", "-n -y2\n@OTHER.CFG\n");
    EXPECT_EQ(run({"@games.cfg", "-y3"}).exit_code, 0);
    EXPECT_EQ(block(copy).Options.StandardVbeNumbers, 0);
    EXPECT_EQ(block(copy).Options.Picture.center_y, 3);
    EXPECT_EQ(pc.console().find("GAMES.CFG"), std::string::npos) << pc.console();
    EXPECT_NE(pc.console().find("games.cfg line 2: a settings file cannot name another\n"
                                "games.cfg line 2: the line is skipped.\n"),
              std::string::npos)
        << pc.console();
    EXPECT_EQ(run({"@NONE.CFG"}).exit_code, 0);
    EXPECT_EQ(pc.console().rfind("Cannot open the settings file NONE.CFG\nStatus:-\n", 0), 0u);
}

// No file beside the program is no error; a file named on the first run stands in for it.
TEST_F(SettingsFile, AMissingFileIsNoErrorAndANamedOneStandsInForTheOneBeside) {
    install();
    EXPECT_EQ(pc.console().rfind("Status:-\n", 0), 0u) << pc.console();
    EXPECT_EQ(run({"-u"}).exit_code, 0);
    pc.put_file(File, "-n\n");
    pc.put_file("C:\\OWN.CFG", "-w7\n");
    sim::ProgramCopy& copy = install({"@OWN.CFG"});
    EXPECT_EQ(block(copy).Options.StandardVbeNumbers, 0);
    EXPECT_EQ(block(copy).Options.ModeXWaitTime, 7);
}

// S writes the placement and the timings moved in the session; every other word,
// line and comment stays, the replaced words go, and a line left empty goes too.
TEST_F(SettingsFile, TheSaveKeepsTheRestOfTheFile) {
    pc.put_file(File, std::string("; my cabinet\r\n"
                                  "-n -x5 -y1 ; placed by hand\r\n"
                                  "/12\r\n") +
                          Record320x240 + "\r\n" + "-w10 " + Record256x224 + "\r\n");
    sim::ProgramCopy& copy = install();
    ASSERT_EQ(qvtune({"/T", "12c"}, "m" + Right + "M" + Up + "S" + Enter).exit_code, TuneDone);
    const std::string& out = pc.console();
    EXPECT_EQ(out.rfind("Saved in C:\\QUORVEL.CFG.\n", 0), 0u) << out;
    // The moved timing as Enter's line gives it.
    size_t record = out.find("-# 424 320 320 328 360 ");
    ASSERT_NE(record, std::string::npos) << out;
    std::string moved = out.substr(record, out.find('\n', record) - record);
    EXPECT_EQ(mode_of(copy, 320, 240)->HSyncStart, 328);
    EXPECT_EQ(file(File), std::string("; my cabinet\r\n"
                                      "-n ; placed by hand\r\n"
                                      "-w10 ") +
                              Record256x224 + "\r\n-x5 -y2 /12\r\n" + moved + "\r\n");
    EXPECT_EQ(file(Backup).rfind("; my cabinet\r\n-n -x5 -y1", 0), 0u);
    EXPECT_EQ(file(Written), "(none)");
    // A fresh boot reads what the session left resident.
    const ModeEntry tuned = *mode_of(copy, 320, 240);
    sim::Pc fresh;
    fresh.put_file(File, file(File));
    sim::RunResult booted = fresh.run_program({});
    ASSERT_TRUE(booted.resident);
    EXPECT_EQ(booted.copy->state->Block.Options.Picture.center_x, 5);
    EXPECT_EQ(booted.copy->state->Block.Options.Picture.center_y, 2);
    const ModeEntry* again = nullptr;
    for (const ModeEntry& entry : booted.copy->state->Block.Modes.Slot)
        if (entry.Width == 320 && entry.Height == 240 && entry.BitsPerPixel == 8) again = &entry;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->HSyncStart, tuned.HSyncStart);
}

// /S keeps the timing made; one made again for its size replaces its record. A file
// left under the new name by a cut save is written over.
TEST_F(SettingsFile, ASavedTimingReplacesTheRecordOfItsSize) {
    install();
    pc.put_file(Written, "");  // a leftover of a cut save
    ASSERT_EQ(qvtune({"320", "240", "/S"}).exit_code, TuneDone);
    EXPECT_NE(pc.console().find("\nSaved in C:\\QUORVEL.CFG.\n"), std::string::npos);
    EXPECT_EQ(file(File), std::string(Record320x240) + "\r\n");
    ASSERT_EQ(qvtune({"320", "240", "/M:pal", "/S"}).exit_code, TuneDone);
    EXPECT_EQ(file(File).find(Record320x240), std::string::npos) << file(File);
}

// Every change to the disk that /A /S makes, cut before it in turn: the next
// installation finds the old file or the new one, whole, never a mix or nothing.
TEST_F(SettingsFile, APowerCutAtAnyPointLeavesTheOldFileOrTheNew) {
    const std::string old_file = "; kept\r\n-x3\r\n";
    bool finished = false;
    for (int changes = 0; !finished; ++changes) {
        SCOPED_TRACE(changes);
        sim::Pc cut;
        cut.put_file(File, old_file);
        sim::RunResult first = cut.run_program({});
        ASSERT_TRUE(first.resident);
        cut.cut_power_after(changes);
        try {
            cut.run_program({"320", "240", "/A", "/S"}, qvtune_main);
            finished = true;
        } catch (const sim::PowerCut&) {
        }
        cut.cut_power_after(-1);
        ASSERT_EQ(cut.run_program({"-u"}).exit_code, 0);
        cut.console().clear();
        sim::RunResult booted = cut.run_program({});
        ASSERT_TRUE(booted.resident);
        EXPECT_EQ(cut.console().find("line"), std::string::npos) << cut.console();
        const ResidentBlock& b = booted.copy->state->Block;
        EXPECT_EQ(b.Options.Picture.center_x, 3);
        bool added = false;
        for (const ModeEntry& entry : b.Modes.Slot)
            added = added || (entry.Width == 320 && entry.Height == 240);
        if (finished) {
            EXPECT_TRUE(added);
        }
        ASSERT_LT(changes, 40);
    }
}

// The reading side of the replacement, state by state as a cut leaves the names.
TEST_F(SettingsFile, TheReaderTakesTheBackupOnlyBetweenTheTwoRenames) {
    struct Case {
        const char* name;
        bool file, written, backup;
        const char* read;
    };
    const Case cases[] = {
        {"the file", true, true, true, File},
        {"between the renames", false, true, true, Backup},
        {"deleted by the user", false, false, true, nullptr},
        {"a first save cut", false, true, false, nullptr},
    };
    SettingsNames names{};
    std::snprintf(names.File, sizeof names.File, "%s", File);
    std::snprintf(names.Written, sizeof names.Written, "%s", Written);
    std::snprintf(names.Backup, sizeof names.Backup, "%s", Backup);
    for (const Case& c : cases) {
        sim::Pc disk;
        if (c.file) disk.put_file(File, "");
        if (c.written) disk.put_file(Written, "");
        if (c.backup) disk.put_file(Backup, "");
        const char* read = settings_to_read(names);
        EXPECT_STREQ(read, c.read) << c.name;
    }
}

// Lists to keep: with the output redirected, -l and -i wait for no key.
TEST_F(SettingsFile, RedirectedReportsWaitForNoKey) {
    install();
    pc.set_output_redirected(true);
    pc.push_keys("ab");
    EXPECT_EQ(run({"-l", "-i"}).exit_code, 0);
    EXPECT_EQ(pc.keys_waiting(), 2u);
    EXPECT_EQ(pc.unanswered_key_waits(), 0u);
    pc.set_output_redirected(false);
    EXPECT_EQ(run({"-i"}).exit_code, 0);
    EXPECT_EQ(pc.keys_waiting(), 1u);
}

// QVTUNE /R: each mode of the resident table with its rates, scan, and the -# line and
// the modeline that make it, waiting for no key.
TEST_F(SettingsFile, TheResidentListGivesEachModeTheLineThatMakesIt) {
    EXPECT_EQ(qvtune({"/R"}).exit_code, TuneRefused);
    EXPECT_EQ(pc.console(), "No resident QUORVEL found: run QUORVEL first.\n");
    install({"-rntsc"});
    pc.push_keys("ab");
    ASSERT_EQ(qvtune({"/R"}).exit_code, TuneDone);
    EXPECT_EQ(pc.keys_waiting(), 2u);
    const std::string& out = pc.console();
    EXPECT_EQ(out.rfind("The modes of the resident QUORVEL\nmade for the monitor ntsc\n122h ", 0),
              0u)
        << out;
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_NE(lines[2].find(", 8 bits per pixel: line rate "), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].rfind("QUORVEL -# ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("Modeline \"640x200\" ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("123h ", 0), 0u) << lines[5];
    EXPECT_NE(lines[5].find(", 16 bits per pixel: line rate "), std::string::npos);
    EXPECT_EQ(lines[6], lines[3]);
    EXPECT_EQ(lines[7], lines[4]);
    // Each modeline, read as QUORVEL.CFG reads it, gives the timing of the -# line above
    // it, progressive and interlaced alike.
    bool interlaced = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].rfind("Modeline ", 0) != 0) continue;
        SCOPED_TRACE(lines[i]);
        Modeline modeline{};
        ASSERT_EQ(read_modeline(lines[i].c_str(), modeline), nullptr);
        TimingRecord timing{};
        modeline_to_timing(modeline, timing);
        char record[128];
        timing_record_text(record, sizeof record, timing, NoVgaMode);
        EXPECT_EQ("QUORVEL " + std::string(record), lines[i - 1]);
        interlaced = interlaced || modeline.Interlace != 0;
    }
    EXPECT_TRUE(interlaced);
}

}  // namespace
