// QVTUNE (and a later QUORVEL) finds the resident QUORVEL through the INT 10h vector
// and the locator record before the entry, and leaves alone what is not such a copy.
#include "qvtune/qvtune.h"
#include "resident/resident_locator.h"
#include "tests/unit/installer_run_fixture.h"
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

class QvtuneResident : public InstallerRun {
protected:
    sim::RunResult qvtune(const std::vector<std::string>& words) {
        pc.console().clear();
        return pc.run_program(words, qvtune_main);
    }

    std::vector<uint8_t> block_image(const sim::ProgramCopy& copy) {
        const uint8_t* block = reinterpret_cast<const uint8_t*>(&copy.state->Block);
        return std::vector<uint8_t>(block, block + sizeof(ResidentBlock));
    }

    uint32_t locator_of(const sim::ProgramCopy& copy) {
        return far_linear(video_entry_of(copy)) - uint32_t(sizeof(ResidentLocator));
    }
};

TEST_F(QvtuneResident, TheLocatorLeadsToTheResidentBlock) {
    sim::ProgramCopy& copy = install();
    ResidentLocator locator{};
    std::memcpy(&locator, pc.memory() + locator_of(copy), sizeof locator);
    EXPECT_EQ(std::memcmp(locator.Magic, LocatorMagic, sizeof locator.Magic), 0);
    EXPECT_EQ(far_linear(FarAddress{locator.BlockOffset, copy.psp}),
              far_linear(far_address_of(copy.state)));
    EXPECT_EQ(locator.BlockSize, sizeof(ResidentBlock));
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneDone);
}

TEST_F(QvtuneResident, WithoutARecognisedCopyAddingIsRefused) {
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneRefused);

    // A copy whose locator or block does not match this build's is not touched, by
    // QVTUNE nor by a later QUORVEL, which refuses it rather than installing over it.
    struct Spoil {
        uint16_t offset;
        uint8_t value;
    };
    const Spoil spoils[] = {
        {0, 'X'},  // magic
        {offsetof(ResidentLocator, BlockSize), 0x00},
    };
    for (const Spoil& spoil : spoils) {
        sim::ProgramCopy& copy = install();
        uint32_t spoilt = locator_of(copy) + spoil.offset;
        uint8_t kept = pc.memory()[spoilt];
        pc.write8(spoilt, spoil.value);
        std::vector<uint8_t> before = block_image(copy);
        EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneRefused) << spoil.offset;
        pc.console().clear();
        sim::RunResult again = pc.run_program({"-x4"});
        EXPECT_FALSE(again.resident) << spoil.offset;
        EXPECT_EQ(pc.console(), "Unable to unloaded.\n") << spoil.offset;
        EXPECT_EQ(block_image(copy), before) << spoil.offset;
        pc.write8(spoilt, kept);
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
    sim::ProgramCopy& copy = install();
    copy.state->Block.Signature = 0;
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneRefused);
}

// /A goes through the same steps as QUORVEL's -#: the pair for 320x240 replaced in
// place with the generated timing, the rest of the block as the resident copy has it.
TEST_F(QvtuneResident, AddingReplacesThePairOfThatSizeAndNothingElse) {
    sim::ProgramCopy& copy = install({"-x3"});
    std::vector<uint8_t> before = block_image(copy);
    sim::RunResult result = qvtune({"320", "240", "/A"});
    EXPECT_EQ(result.exit_code, TuneDone);
    EXPECT_FALSE(result.resident);
    EXPECT_EQ(
        pc.console(),
        "320x240 on generic_15: line rate 15659.0 Hz, frame rate 60.00 Hz, progressive, dot clock "
        "6639395 Hz\n"
        "The monitor takes 15625.0-15750.0 Hz and 49.50-65.00 Hz (0.5% either way): in range.\n"
        "QUORVEL -# 424 320 320 336 368 416 261 240 240 242 245 260 1 1 0 0 0 6639395 15658 5999\n"
        "Added to the resident QUORVEL as modes 12ch (8 bits per pixel) and 12dh (16 bits per "
        "pixel).\n");
    std::vector<uint8_t> after = block_image(copy);
    const size_t first = offsetof(ResidentBlock, Modes) + 12 * sizeof(ModeEntry);
    const size_t end = first + 2 * sizeof(ModeEntry);
    for (size_t i = 0; i < before.size(); ++i)
        if (i < first || i >= end) {
            ASSERT_EQ(after[i], before[i]) << "block byte " << i;
        }
    const ModeEntry& added = copy.state->Block.Modes.Slot[13];
    EXPECT_EQ(added.ModeNumber, 0x12D);
    EXPECT_EQ(added.HTotal, 424);
    EXPECT_EQ(added.VSyncStart, 242);
    EXPECT_EQ(added.DotClockHZ, 6639395);
    EXPECT_EQ(copy.state->Block.Options.Picture.center_x, 3);
    EXPECT_TRUE(pc.interrupts_enabled());

    // A new size takes the next free pair; the line QUORVEL -# would give makes the
    // same entries.
    EXPECT_EQ(qvtune({"512", "448", "/M:arcade_15ex", "/A"}).exit_code, TuneDone);
    ModeEntry by_qvtune = copy.state->Block.Modes.Slot[18];
    EXPECT_EQ(by_qvtune.ModeNumber, 0x132);
    EXPECT_EQ(by_qvtune.Height, 448);
    EXPECT_EQ(by_qvtune.Interlace, 1);
    std::string text = pc.console();
    size_t line = text.find("QUORVEL -# ");
    ASSERT_NE(line, std::string::npos);
    std::istringstream words(text.substr(line + 8, text.find('\n', line) - line - 8));
    std::vector<std::string> command{std::istream_iterator<std::string>(words), {}};
    ASSERT_EQ(command.size(), 21u);
    EXPECT_EQ(run(command).exit_code, 0);
    EXPECT_EQ(std::memcmp(&copy.state->Block.Modes.Slot[18], &by_qvtune, sizeof by_qvtune), 0);
}

// A timing made for a monitor of 31 kHz is added with QUORVEL's word on its line rate,
// as a -# record of it would be.
TEST_F(QvtuneResident, ATimingOutsideFifteenKilohertzIsAddedWithAWarning) {
    sim::ProgramCopy& copy = install();
    EXPECT_EQ(qvtune({"640", "480", "/A",
                      "/M:31000-32000,59-61,0.6,3.8,1.9,0.3,0.06,1.0,0,0,400,480,0,0"})
                  .exit_code,
              TuneDone);
    EXPECT_NE(pc.console().find("in range.\nQUORVEL -# "), std::string::npos);
    EXPECT_NE(pc.console().find("\nWarning: 640x480 taken with a line rate of 31"),
              std::string::npos);
    EXPECT_NE(pc.console().find(" Hz, outside 15-17 kHz\nAdded to the resident QUORVEL"),
              std::string::npos);
    EXPECT_EQ(copy.state->Block.Modes.Slot[10].Interlace, 0);
}

// A resident copy made for a PAL television takes no timing outside its range, from
// whatever monitor QVTUNE was told to make it for; without /M: QVTUNE makes it for
// the resident copy's own monitor, and says so, and it goes in.
TEST_F(QvtuneResident, TheResidentCopysMonitorRefusesATimingOutsideItsRange) {
    sim::ProgramCopy& copy = install({"-rpal"});
    std::vector<uint8_t> before = block_image(copy);
    EXPECT_EQ(qvtune({"320", "240", "/M:generic_15", "/A"}).exit_code, TuneRefused);
    EXPECT_NE(pc.console().find("in range.\nQUORVEL -# "), std::string::npos);
    EXPECT_NE(pc.console().find(
                  "\nThe resident QUORVEL takes no 320x240: line rate 15659.0 Hz, frame rate "
                  "60.00 Hz, outside the monitor's 15625.0-15625.0 Hz and 50.00-50.00 Hz (0.5% "
                  "either way). Nothing was added.\n"),
              std::string::npos)
        << pc.console();
    EXPECT_EQ(block_image(copy), before);
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneDone);
    EXPECT_EQ(pc.console().rfind("QVTUNE judges against pal, the monitor of the resident QUORVEL "
                                 "(its -r).\n320x240 on pal: ",
                                 0),
              0u)
        << pc.console();
    EXPECT_NE(pc.console().find("Added to the resident QUORVEL"), std::string::npos);
}

// A monitor of the user's own 16 fields is kept by its rates: QVTUNE judges against
// them with the default monitor's porches and lines. With no -r the default monitor
// serves without a word about it.
TEST_F(QvtuneResident, WithoutAMonitorOptionTheResidentCopysMonitorIsJudgedAgainst) {
    install({"-r15625-15800,49.5-60,2.0,4.7,8.0,0.064,0.192,1.024,0,0,192,288,448,576"});
    EXPECT_EQ(qvtune({"320", "240"}).exit_code, TuneDone);
    EXPECT_EQ(pc.console().rfind("QVTUNE judges against the line and frame rates of the resident "
                                 "QUORVEL's monitor (its -r), with generic_15's porches and "
                                 "lines.\n320x240 on the resident monitor: ",
                                 0),
              0u)
        << pc.console();
    EXPECT_NE(pc.console().find("The monitor takes 15625.0-15800.0 Hz and 49.50-60.00 Hz"),
              std::string::npos)
        << pc.console();
    EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    install();
    EXPECT_EQ(qvtune({"320", "240"}).exit_code, TuneDone);
    EXPECT_EQ(pc.console().rfind("320x240 on generic_15: ", 0), 0u) << pc.console();
}

// Nothing the resident copy holds changes when QVTUNE refuses: bad words, a timing
// the monitor has no lines for, or a table without room.
TEST_F(QvtuneResident, ARefusalLeavesTheResidentCopyAsItWas) {
    sim::ProgramCopy& copy = install();
    std::vector<uint8_t> before = block_image(copy);
    const std::vector<std::vector<std::string>> refused = {
        {"320", "240", "/A", "/M:nosuch"},
        {"0", "240", "/A"},
        {"320", "240x", "/A"},
        {"320", "100", "/A"},
        {"320", "240", "/A",
         "/M:15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,0.192,1.024,0,0,192,288,448"},
    };
    for (const auto& words : refused) {
        EXPECT_NE(qvtune(words).exit_code, TuneDone) << ::testing::PrintToString(words);
        EXPECT_EQ(block_image(copy), before) << ::testing::PrintToString(words);
    }
    // Fill the table: 19 more sizes fit, the 20th does not.
    for (int16_t width = 8; width <= 8 * 19; width += 8)
        ASSERT_EQ(qvtune({std::to_string(width), "200", "/A"}).exit_code, TuneDone) << width;
    before = block_image(copy);
    EXPECT_EQ(qvtune({"200", "200", "/A"}).exit_code, TuneRefused);
    EXPECT_NE(pc.console().find("The resident QUORVEL's mode table is full. Nothing was added.\n"),
              std::string::npos);
    EXPECT_EQ(block_image(copy), before);
}

// A full table still takes a timing of a size it offers: the pair keeps its slots and
// mode numbers and gets the new timing, a built-in size and a size added before alike.
TEST_F(QvtuneResident, AFullTableTakesAReplacement) {
    sim::ProgramCopy& copy = install();
    for (int16_t width = 8; width <= 8 * 19; width += 8)
        ASSERT_EQ(qvtune({std::to_string(width), "200", "/A"}).exit_code, TuneDone) << width;
    const ModeTable& modes = copy.state->Block.Modes;
    struct Case {
        std::vector<std::string> words;
        uint16_t slot;
        int16_t htotal;
        int32_t frame_rate;  // hundredths of a hertz
    };
    const Case cases[] = {{{"320", "240", "/A"}, 12, 424, 5999},
                          {{"8", "200", "50", "/A"}, 18, 40, 5003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0]);
        std::vector<uint8_t> before = block_image(copy);
        ASSERT_EQ(qvtune(c.words).exit_code, TuneDone) << pc.console();
        EXPECT_NE(pc.console().find("Added to the resident QUORVEL as modes"), std::string::npos);
        for (uint16_t member : {0, 1}) {
            const ModeEntry& entry = modes.Slot[c.slot + member];
            EXPECT_EQ(entry.ModeNumber, 0x120 + c.slot + member);
            EXPECT_EQ(entry.HTotal, c.htotal);
            EXPECT_EQ(entry.VertHZ, c.frame_rate);
        }
        EXPECT_NE(block_image(copy), before);
        EXPECT_EQ(modes.Slot[ModeSlots - 1].Width, 8 * 19);
    }
}

}  // namespace
