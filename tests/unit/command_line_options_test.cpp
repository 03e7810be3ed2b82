#include "installer/reports.h"
#include "installer_fixture.h"
#include <string>
#include <vector>

namespace {

using Field = int (*)(const ResidentOptions&);

int sync_delay(const ResidentOptions& o) { return o.Picture.HorizontalSyncDelay; }
int disp_delay(const ResidentOptions& o) { return o.Picture.HorizontalDispDelay; }
int memory_mb(const ResidentOptions& o) { return o.VideoMemoryMB; }
int wait_time(const ResidentOptions& o) { return o.ModeXWaitTime; }
int center_x(const ResidentOptions& o) { return o.Picture.center_x; }
int center_y(const ResidentOptions& o) { return o.Picture.center_y; }
int enabled(const ResidentOptions& o) { return o.Enabled; }
int dbcs(const ResidentOptions& o) { return o.DbcsTextMode; }
int vga_hook(const ResidentOptions& o) { return o.VgaHookEnabled; }
int original_vesa(const ResidentOptions& o) { return o.OriginalVesa1024x768; }
int own_pm(const ResidentOptions& o) { return o.OwnProtectedModeInterface; }
int unload(const ResidentOptions& o) { return o.UnloadRequest; }
int standard_numbers(const ResidentOptions& o) { return o.StandardVbeNumbers; }
int true_interlace(const ResidentOptions& o) { return o.TrueInterlace; }

struct OptionCase {
    std::vector<std::string> words;
    Field field;
    int value;
    uint16_t result;
    std::string message;
};

class CommandLineOptions : public InstallerFixture {};

TEST_F(CommandLineOptions, EachOptionAsTheTableGivesIt) {
    const OptionCase cases[] = {
        {{"-m48"}, memory_mb, 48, 1, ""},
        {{"-m49"}, memory_mb, 16, 1, "Invalid -m option\n"},  // refused, then the card's 16
        {{"-m"}, memory_mb, 16, 1, ""},                       // 0, replaced at the end
        {{"-m0"}, memory_mb, 16, 1, ""},
        {{"-m-1"}, memory_mb, 255, 1, ""},  // no lower bound, low 8 bits
        {{"-w0"}, wait_time, 0, 1, ""},
        {{"-w255"}, wait_time, 255, 1, ""},
        {{"-w256"}, wait_time, 5, 1, "Invalid -w option\n"},
        {{"-w65537"}, wait_time, 5, 1, "Invalid -w option\n"},  // not cut to its low 16 bits
        {{"-m66400"}, memory_mb, 16, 1, "Invalid -m option\n"},  // not 864
        {{"-m-40000"}, memory_mb, 16, 1, "Invalid -m option\n"},
        {{"-w4x"}, wait_time, 5, 1, "Invalid -w option\n"},  // text after the digits
        {{"-xabc"}, center_x, 0, 1, "Invalid -x option\n"},
        {{"-x4x"}, center_x, 0, 1, "Invalid -x option\n"},
        {{"-x-"}, center_x, 0, 1, "Invalid -x option\n"},
        {{"-x+4"}, center_x, 4, 1, ""},
        {{"-y2.5"}, center_y, 0, 1, "Invalid -y option\n"},
        {{"-13x"}, sync_delay, 0, 1, "Invalid -1 option\n"},
        {{"-2 "}, disp_delay, 0, 1, "Invalid -2 option\n"},
        {{"-x-16"}, center_x, -16, 1, ""},
        {{"-x16"}, center_x, 16, 1, ""},
        {{"-x17"}, center_x, 0, 1, "Invalid -x option\n"},
        {{"-x-4", "-x17"}, center_x, -4, 1, "Invalid -x option\n"},  // refusal keeps the value
        {{"-y-8"}, center_y, -8, 1, ""},
        {{"-y8"}, center_y, 8, 1, ""},
        {{"-y-9"}, center_y, 0, 1, "Invalid -y option\n"},
        {{"-1"}, sync_delay, 0, 1, ""},
        {{"-10"}, sync_delay, 0, 1, ""},
        {{"-13"}, sync_delay, 3, 1, ""},
        {{"-14"}, sync_delay, 0, 1, "Invalid -1 option\n"},
        {{"-2-1"}, disp_delay, 0, 1, "Invalid -2 option\n"},
        {{"/22"}, disp_delay, 2, 1, ""},
        {{"-e"}, enabled, 0, 1, ""},
        {{"/E"}, enabled, 0, 1, ""},
        {{"-e", "-e"}, enabled, 1, 1, ""},
        {{"-Enable"}, enabled, 0, 1, ""},  // text after the letter ignored
        {{"-d"}, dbcs, 1, 1, ""},
        {{"-v"}, vga_hook, 0, 1, ""},
        {{"-o"}, original_vesa, 0, 1, ""},
        {{"-p"}, own_pm, 0, 1, ""},  // no own interface here
        {{"-n"}, standard_numbers, 1, 1, ""},
        {{"/N", "-n"}, standard_numbers, 0, 1, ""},
        {{"-t"}, true_interlace, 1, 1, ""},  // the simulated Voodoo3 makes fields
        {{"/T", "-t"}, true_interlace, 0, 1, ""},
        {{"-u"}, unload, 1, 1, ""},
        {{"-u", "-u"}, unload, 1, 1, ""},  // not a toggle
        {{"-z"}, enabled, 1, 0, "Unknown option Z\n"},
        {{"-e", "-#5"}, enabled, 0, 0, "Unknown option #\n"},
        {{"-3"}, enabled, 1, 0, "Unknown option 3\n"},
        {{"-x", "5"}, center_x, 0, 0, "Invalid command line option\n"},
        {{"e"}, enabled, 1, 0, "Invalid command line option\n"},
        {{"-?"}, enabled, 1, 0, expected_text::usage()},
        {{"-H", "-e"}, enabled, 1, 0, expected_text::usage()},  // the walk stops at the help
    };
    for (const OptionCase& c : cases) {
        reset();
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        EXPECT_EQ(parse(c.words), c.result) << line;
        EXPECT_EQ(c.field(options()), c.value) << line;
        EXPECT_EQ(take_console(), c.message) << line;
    }
}

TEST_F(CommandLineOptions, AnEmptyWordAfterTheDashIsAnUnknownOption) {
    EXPECT_EQ(parse({"-"}), 0);
    EXPECT_EQ(take_console(), std::string("Unknown option \0\n", 17));
}

TEST_F(CommandLineOptions, VideoMemoryIsSettledOnlyAfterACompleteWalk) {
    EXPECT_EQ(parse({}), 1);
    EXPECT_EQ(options().VideoMemoryMB, 16);
    EXPECT_EQ(state().Block.Display.VideoMemoryBytes, 16777216u);

    reset();
    EXPECT_EQ(parse({"-m8"}), 1);
    EXPECT_EQ(state().Block.Display.VideoMemoryBytes, 8u * 1048576u);

    reset();
    EXPECT_EQ(parse({"-m-1"}), 1);  // -1 MB, as 16-bit units of 64 KB: 0xFC00 KB
    EXPECT_EQ(state().Block.Display.VideoMemoryBytes, 0xFC00u * 1024u);

    reset();
    EXPECT_EQ(parse({"-m8", "-z"}), 0);
    EXPECT_EQ(state().Block.Display.VideoMemoryBytes, 0u);
}

TEST_F(CommandLineOptions, TheCardsReportedSizeFillsAnUnsetSize) {
    vbe_info_buffer().TotalMemory = 0x0200;  // 32 MB
    EXPECT_EQ(parse({"-m0"}), 1);
    EXPECT_EQ(options().VideoMemoryMB, 32);
    EXPECT_EQ(state().Block.Display.VideoMemoryBytes, 32u * 1048576u);
}

}  // namespace
