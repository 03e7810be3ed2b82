// QVTUNE finds the resident QUORVEL through the INT 10h vector and the locator record
// before the entry, and leaves alone what is not such a copy.
#include <gtest/gtest.h>
#include <cstring>
#include "qvtune/qvtune.h"
#include "resident/resident_locator.h"
#include "tests/unit/installer_run_fixture.h"

namespace {

class QvtuneResident : public InstallerRun {
protected:
    sim::RunResult qvtune(const std::vector<std::string>& words)
    {
        pc.console().clear();
        return pc.run_program(words, qvtune_main);
    }

    uint32_t locator_of(const sim::ProgramCopy& copy)
    {
        return far_linear(video_entry_of(copy)) - uint32_t(sizeof(ResidentLocator));
    }
};

TEST_F(QvtuneResident, TheLocatorLeadsToTheResidentBlock)
{
    sim::ProgramCopy& copy = install();
    ResidentLocator locator{};
    std::memcpy(&locator, pc.memory() + locator_of(copy), sizeof locator);
    EXPECT_EQ(std::memcmp(locator.Magic, LocatorMagic, sizeof locator.Magic), 0);
    EXPECT_EQ(far_linear(FarAddress{locator.BlockOffset, copy.psp}), far_linear(far_address_of(copy.state)));
    EXPECT_EQ(locator.BlockSize, sizeof(ResidentBlock));
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneDone);
}

TEST_F(QvtuneResident, WithoutARecognisedCopyAddingIsRefused)
{
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneRefused);

    // A copy whose locator or block does not match this build's is not touched.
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
        pc.write8(locator_of(copy) + spoil.offset, spoil.value);
        EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneRefused) << spoil.offset;
        EXPECT_EQ(pc.run_program({"-u"}).exit_code, 0);
    }
    sim::ProgramCopy& copy = install();
    copy.state->Block.Signature = 0;
    EXPECT_EQ(qvtune({"320", "240", "/A"}).exit_code, TuneRefused);
}

}  // namespace
