#include "installer/command_line.h"
#include "installer/reports.h"
#include "installer/residency.h"
#include "installer_fixture.h"
#include "installer_run_fixture.h"
#include "transient/resident_copy.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

class Reconfiguration : public InstallerRun {
protected:
    std::vector<uint8_t> block_image(const sim::ProgramCopy& copy) {
        const uint8_t* at = reinterpret_cast<const uint8_t*>(&copy.state->Block);
        return std::vector<uint8_t>(at, at + sizeof(ResidentBlock));
    }
};

TEST_F(Reconfiguration, TogglesActOnTheResidentValues) {
    sim::ProgramCopy& resident = install({"-e", "-y3"});
    sim::RunResult result = run({"-e", "-v", "-x-2"});
    EXPECT_FALSE(result.resident);
    EXPECT_NE(result.copy->psp, resident.psp);
    const ResidentOptions& o = resident.state->Block.Options;
    EXPECT_EQ(o.Enabled, 1);
    EXPECT_EQ(o.VgaHookEnabled, 0);
    EXPECT_EQ(o.Picture.center_x, -2);
    EXPECT_EQ(o.Picture.center_y, 3);
    EXPECT_EQ(pc.console(),
              expected_text::status(
                  {{"VGA hook enabled", "off"}, {"center_x", "-2"}, {"center_y", "3"}}));
    EXPECT_TRUE(same(pc.vector(0x10), video_entry_of(resident)));
    EXPECT_EQ(pc.copies().size(), 1u);  // the second run's memory went back to DOS
}

TEST_F(Reconfiguration, AnEmptyCommandLineWritesTheSameBlockBack) {
    sim::ProgramCopy& resident = install();
    EXPECT_EQ(horizontal_rate_of_mode_122(), 15780);  // DisplayState now set
    std::vector<uint8_t> before = block_image(resident);
    run({});
    EXPECT_EQ(block_image(resident), before);
    EXPECT_EQ(pc.console(), expected_text::status());
}

TEST_F(Reconfiguration, AStoppedCommandLineLeavesTheResidentCopyAlone) {
    sim::ProgramCopy& resident = install();
    std::vector<uint8_t> before = block_image(resident);
    run({"-e", "-x5", "-h"});
    EXPECT_EQ(pc.console(), expected_text::usage());
    run({"-e", "-#", "1", "2"});
    EXPECT_EQ(pc.console(), "Invalid command line option\n");
    EXPECT_EQ(block_image(resident), before);
}

TEST_F(Reconfiguration, UserTimingsGoIntoTheResidentTableAndAreListed) {
    sim::ProgramCopy& resident = install();
    pc.push_keys(std::string(21, ' '));
    run({"-#",  "600", "512", "512", "520", "560", "590", "262",     "224",   "225",  "230",
         "233", "261", "1",   "1",   "0",   "0",   "0",   "9450000", "15750", "6011", "-l"});
    const ModeEntry& added = resident.state->Block.Modes.Slot[18];
    EXPECT_EQ(added.ModeNumber, 0x132);
    EXPECT_EQ(added.Width, 512);
    EXPECT_NE(pc.console().find("Quorvel mode 133 [512 x 224 16]\nHorz HZ...... 15750\n"),
              std::string::npos);
    // The resident copy offers and sets the new mode.
    EXPECT_EQ(int10(0x4F02, 0x4132).AX, 0x004F);
    EXPECT_EQ(pc.monitor().active_width, 512);
    EXPECT_EQ(pc.monitor().htotal, 600);
}

TEST_F(Reconfiguration, LastModeXReportShowsTheResidentCopysCapture) {
    sim::ProgramCopy& resident = install();
    int10(0x0013);
    for (int n = 0; n < 5; ++n) pc.tick();
    const ModeEntry& captured = resident.state->Block.Modes.Slot[LastModeXSlot];
    ASSERT_NE(captured.HTotal, 0);
    pc.push_keys(" ");
    run({"-i"});
    EXPECT_EQ(pc.console().find("Last ModeX Mode Information\nActual Width. " +
                                std::to_string(captured.Width) + "\nActual Height " +
                                std::to_string(captured.Height) + "\nHTotal....... " +
                                std::to_string(captured.HTotal) + "\n"),
              0u);
    EXPECT_NE(pc.console().find("DotClockHZ... " + std::to_string(captured.DotClockHZ) + "\n"),
              std::string::npos);
    EXPECT_EQ(pc.keys_waiting(), 0u);
}

// A record of zero totals is refused: the resident block stays byte for byte as it
// was, and its built-in 320x200 pair still sets its own timing.
TEST_F(Reconfiguration, ARefusedUserTimingLeavesTheResidentCopyAsItWas) {
    sim::ProgramCopy& resident = install();
    std::vector<uint8_t> before = block_image(resident);
    run({"-#", "0", "320", "320", "0", "0", "0", "0", "200", "200", "0",
         "0",  "0", "0",   "0",   "0", "0", "0", "0", "0",   "0"});
    EXPECT_EQ(pc.console().find("Invalid -# record 320x200: the values must rise"), 0u);
    EXPECT_EQ(block_image(resident), before);
    EXPECT_EQ(int10(0x4F02, 0x4126).AX, 0x004F);
    EXPECT_EQ(pc.monitor().htotal, 432);
}

TEST_F(Reconfiguration, ACopyAtTheEntryOffsetWithoutSignatureIsNotTouched) {
    sim::ProgramCopy& resident = install();
    resident.state->Block.Signature = 4321;
    std::vector<uint8_t> before = block_image(resident);
    sim::RunResult result = run({"-u"});
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(pc.console(), "Unable to unloaded.\n");
    EXPECT_EQ(block_image(resident), before);
    EXPECT_TRUE(same(pc.vector(0x10), video_entry_of(resident)));
}

// A tick between the copy-out and the copy-back may finish a Mode X re-timing (and
// capture its timing) or a mode 13h set may start a new countdown; the copy-back must
// keep what the resident copy did meanwhile and still deliver the new options.
TEST_F(Reconfiguration, CopyBackKeepsWhatTheResidentCopyChangedMeanwhile) {
    sim::ProgramCopy& resident = install();
    int10(0x0013);
    ASSERT_EQ(resident.state->Block.ModeXCountdown, 1);

    sim::ProgramCopy& later = pc.load_program();
    FarAddress resident_state;
    ASSERT_EQ(find_resident_copy(multiplex_scan(), resident_state), 1);
    copy_far(far_address_of(&later.state->Block), resident_state, sizeof(ResidentBlock));
    ASSERT_EQ(apply_option("x-4"), 1);

    for (int n = 0; n < 5; ++n) pc.tick();  // the countdown runs out: re-timed and captured
    const ResidentBlock& block = resident.state->Block;
    ASSERT_EQ(block.ModeXCountdown, 0);
    ModeEntry captured = block.Modes.Slot[LastModeXSlot];
    ASSERT_NE(captured.HTotal, 0);

    write_block_back(resident_state);
    pc.set_running_copy(nullptr);
    EXPECT_EQ(block.Options.Picture.center_x, -4);
    EXPECT_EQ(block.ModeXCountdown, 0);  // not re-armed by the stale copy
    EXPECT_EQ(std::memcmp(&block.Modes.Slot[LastModeXSlot], &captured, sizeof captured), 0);
    EXPECT_TRUE(pc.interrupts_enabled());

    // The other way round: a countdown started after the copy-out keeps running.
    pc.set_running_copy(&later);
    copy_far(far_address_of(&later.state->Block), resident_state, sizeof(ResidentBlock));
    pc.set_running_copy(nullptr);
    int10(0x0013);
    pc.set_running_copy(&later);
    write_block_back(resident_state);
    EXPECT_EQ(block.ModeXCountdown, 1);
}

}  // namespace

// Turning the service off during a countdown: the status report's own text mode then
// goes straight to the BIOS, and a countdown left running would re-time that text
// screen as Mode X, one scan line per character row. A mode of the system's 4F02h is
// no longer known to be in effect either.
TEST_F(Reconfiguration, TurningTheServiceOffEndsAPendingCountdown) {
    sim::ProgramCopy& resident = install();
    ASSERT_EQ(int10(0x4F02, 0x4122).AX, 0x004F);
    int10(0x0013);
    pc.tick();
    ASSERT_EQ(resident.state->Block.ModeXCountdown, 2);
    run({"-e"});
    EXPECT_EQ(resident.state->Block.ModeXCountdown, 0);
    EXPECT_EQ(resident.state->VbeModeInEffect, NoVbeModeInEffect);
    for (int n = 0; n < 5; ++n) pc.tick();
    EXPECT_EQ(pc.crtc(0x09) & 0x1F, 15);  // the text mode's 16-line characters
    EXPECT_EQ(pc.monitor().active_height, 400);
    // Back on, 4F03h is the card's answer until the system sets a mode again.
    run({"-e"});
    RegisterFrame current = int10(0x4F03);
    EXPECT_EQ(current.BX, 0x0003);
}
