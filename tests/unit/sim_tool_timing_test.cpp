// quorvel-sim's timing, modeline and monitor commands: timings made as QVTUNE makes
// them, judged against a monitor's range, and what the monitor receives once QVTUNE
// has added one.
#include "sim_tool_run.h"
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Timings made as QVTUNE makes them, an imported modeline, and what the monitor
// receives once QVTUNE has added a timing and a game sets its mode.
TEST(SimTool, TimingsFromPresetsAndModelinesWithTheirRangeCheck) {
    ToolRun r =
        run_sim_tool("timing 320 240\n"
                     "timing 640 480 59.94 ntsc\n"
                     "timing 384 288 50 \"15625-15750, 49.50-65.00, 2.000, 4.700, 8.000, 0.064, "
                     "0.192, 1.024, 1, 1, 192, 288, 448, 576\"\n"
                     "modeline \"640x480\" 25.175 640 656 752 800 480 490 492 525 -hsync -vsync\n"
                     "run\n"
                     "qvtune 320 240 /A\n"
                     "vbe-set 412c\n"
                     "monitor generic_15\n"
                     "monitor pal\n"
                     "modeline 320x240 6.639840 320 336 368 424 240 242 245 261 pal\n"
                     "modeline 25.175 640 656 752 800 480 490 492 525 "
                     "15625-31500,49.5-65,2,4.7,8,0.064,0.192,1.024,0,0,192,480,0,0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> kept;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("timing ", 0) == 0 || line.rfind("modeline ", 0) == 0 ||
            line.rfind("monitor ", 0) == 0)
            kept.push_back(line);
    ASSERT_EQ(kept.size(), 8u) << r.out;
    // The monitor as the modeline's last word.
    EXPECT_NE(kept[6].find(" range=out record=-# 424 320 "), std::string::npos) << kept[6];
    EXPECT_NE(kept[7].find(" range=ok record=-# 800 640 "), std::string::npos) << kept[7];
    EXPECT_EQ(kept[0], "timing clock=6639395 hfreq=15659.0 vfreq=60.00 interlace=no range=ok "
                       "record=-# 424 320 320 "
                       "336 368 416 261 240 240 242 245 260 1 1 0 0 0 6639395 15658 5999");
    EXPECT_EQ(kept[1], "timing clock=12208651 hfreq=15732.8 vfreq=59.93 interlace=yes range=ok "
                       "record=-# 776 640 640 "
                       "664 720 768 262 240 240 243 246 261 1 1 0 1 0 12208651 15732 5993");
    EXPECT_EQ(kept[2].rfind("timing clock=", 0), 0u);
    EXPECT_NE(kept[2].find(" interlace=no range=ok record=-# "), std::string::npos) << kept[2];
    EXPECT_NE(kept[2].find(" 0 0 0 0 0 "), std::string::npos) << "positive syncs: " << kept[2];
    EXPECT_EQ(kept[3], "modeline clock=25175816 hfreq=31469.8 vfreq=59.94 interlace=no range=out "
                       "record=-# 800 640 "
                       "640 656 752 792 525 480 480 490 492 524 1 1 0 0 0 25175816 31469 5994");
    // The generated 320x240 as the card sends it: 424 x 261 at the synthesiser's
    // setting, which the card's 14.31818 MHz crystal makes 13 ppm faster than the
    // 14.318 MHz the search assumes.
    EXPECT_EQ(kept[4].rfind("monitor clock=6639479 ", 0), 0u) << kept[4];
    EXPECT_NE(kept[4].find(
                  " hfreq=15659.1 vfreq=60.00 active=320x240 htotal=424 vtotal=261 hsync=336-368 "
                  "vsync=242-245 "),
              std::string::npos)
        << kept[4];
    EXPECT_EQ(kept[4].substr(kept[4].size() - 9), " range=ok");
    EXPECT_EQ(kept[5].substr(kept[5].size() - 10), " range=out");
}

// A picture of one character: QVTUNE reports it in range, and the monitor gets the
// line of 5 characters it reported, in range too (not a line wrapped past the
// CRTC's count at 121 Hz).
TEST(SimTool, TheNarrowestPictureReachesTheMonitorAsQvtuneReportsIt) {
    ToolRun r = run_sim_tool("run\n"
                             "qvtune 8 240 /A\n"
                             "vbe-set 132\n"
                             "monitor generic_15\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("line rate 15660.3 Hz, frame rate 60.00 Hz, progressive, dot clock "
                         "626412 Hz\nThe monitor takes 15625.0-15750.0 Hz and 49.50-65.00 Hz "
                         "(0.5% either way): in range.\n"
                         "QUORVEL -# 40 8 8 16 24 32 261 240 240 242 245 260 "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nmonitor clock=626420 hfreq=15660.5 vfreq=60.00 active=8x240 htotal=40 "
                         "vtotal=261 hsync=16-24 vsync=242-245 "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(" range=ok\n"), std::string::npos) << r.out;
}

}  // namespace
