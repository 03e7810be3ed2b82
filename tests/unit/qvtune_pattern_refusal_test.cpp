// When QVTUNE /T has no pattern to show: no resident copy, its video service off, a
// mode that is not one of QUORVEL's, a VGA mode that the VGA hook does not re-time.
// Each is refused with the reason.
#include "qvtune/qvtune.h"
#include "tests/unit/qvtune_pattern_fixture.h"
#include <gtest/gtest.h>

namespace {

TEST_F(QvtunePattern, ItSaysWhyItCannotShowThePattern) {
    install_with({"-e"});
    EXPECT_EQ(run({"/T"}).exit_code, TuneRefused);
    EXPECT_EQ(pc.console(),
              "QVTUNE: the resident QUORVEL's video service is off (QUORVEL -e turned it off), "
              "so its modes are not offered. Run QUORVEL -e to turn it on.\n");
    EXPECT_EQ(pc.run_program({"-e"}).exit_code, 0);
    EXPECT_EQ(run({"/T", "105"}).exit_code, TuneBadInput);
    EXPECT_EQ(pc.console(),
              "QVTUNE: mode 105 is one of the card's own VESA modes, which QUORVEL passes on "
              "with the card's timing: the pattern places the picture of QUORVEL's own modes "
              "(QUORVEL -l) and of 03h, 12h, 13h.\n");
}
// With the VGA hook off the card sends the VGA modes at its own timing: no pattern on
// them, no mode set, and the resident copy as it was; QUORVEL's own modes still show.
TEST_F(QvtunePattern, AVgaModeThatIsNotRetimedIsRefusedWithTheReason) {
    install_with({"-v"});
    const uint8_t* block = reinterpret_cast<const uint8_t*>(&resident->state->Block);
    std::vector<uint8_t> before(block, block + sizeof(ResidentBlock));
    const double line_rate = pc.monitor().hfreq_hz;
    for (const char* mode : {"3", "12", "13"}) {
        SCOPED_TRACE(mode);
        bool shown = false;
        EXPECT_EQ(qvtune({"/T", mode}, "", [&]() { shown = true; }).exit_code, TuneRefused);
        EXPECT_FALSE(shown);
        EXPECT_EQ(pc.monitor().hfreq_hz, line_rate);
        EXPECT_EQ(pc.console(), std::string("QVTUNE: mode ") + mode +
                                    " is a VGA mode, and the resident QUORVEL's VGA hook is off "
                                    "(QUORVEL -v turned it off), so the card sends it with its "
                                    "own 31 kHz timing and there is nothing to place. Run "
                                    "QUORVEL -v to turn it on.\n");
        EXPECT_EQ(std::vector<uint8_t>(block, block + sizeof(ResidentBlock)), before);
    }
    EXPECT_EQ(qvtune({"/T", "122"}, Escape).exit_code, TuneDone);
}
TEST_F(QvtunePattern, WithoutAResidentCopyOrWithAForeignModeItStops) {
    EXPECT_EQ(run({"/T"}).exit_code, TuneRefused);
    EXPECT_EQ(pc.console(), "No resident QUORVEL found: run QUORVEL first.\n");
    install_with({});
    for (const char* mode : {"14", "0", "1ff"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(run({"/T", mode}).exit_code, TuneBadInput);
        EXPECT_NE(pc.console().find("is not one of QUORVEL's modes"), std::string::npos)
            << pc.console();
    }
    for (std::vector<std::string> words :
         {std::vector<std::string>{"/T", "12x"}, {"/T", "122", "123"}}) {
        EXPECT_EQ(run(words).exit_code, TuneBadInput);
        EXPECT_EQ(pc.console().rfind("QVTUNE: ", 0), 0u) << pc.console();
    }
}

}  // namespace
