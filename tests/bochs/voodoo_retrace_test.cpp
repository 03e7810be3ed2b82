// 4F07h BL = 80h waits for a vertical retrace at input status 1. Bochs derives that
// register's retrace bit from the CRTC: the pulse from the sync start line to the end
// line that the low four bits of CRTC 11h give, within a frame of the vertical total,
// answered at 3DAh with colour addressing and at 3BAh with monochrome (the other port
// reads FFh). So a sync start past the total shows no retrace at all, and in mode 7
// 3DAh shows one for ever. QUORVEL.COM returns from the call on each.
#include "voodoo_fixture.h"

namespace voodoo {
namespace {

using bochs::client_readings;
using bochs::hex;

// A 512x224 user timing (modes 0x132 and 0x133); once it is set, the client moves its
// sync to line 316 (13Ch) of a frame of 262.
constexpr const char* UserTiming =
    "QUORVEL -# 664 512 512 560 608 656 262 224 224 234 236 261 1 1 0 0 0 10454736 15745 6009";

struct Display {
    const char* Set;      // the client's mode set, and what it writes then
    uint32_t StatusPort;  // input status 1 of the addressing
    bool RetraceShows;
};

const Display Displays[] = {
    {"set 4122", 0x3DA, true},  // 640x200 at 15 kHz
    {"set 4132 vsync 13c", 0x3DA, false},
    {"set 7", 0x3BA, true},  // monochrome addressing
};

class VoodooRetrace : public VoodooRun {};

TEST_P(VoodooRetrace, TheDisplayStartWaitReturnsWithOrWithoutARetrace) {
    std::string client = "QCLIENT";
    for (const Display& d : Displays)
        client += std::string(" ") + d.Set + " retracecount 20000 start 80";
    auto r = run("retrace", {UserTiming, client});
    for (size_t i = 0; i < sizeof Displays / sizeof Displays[0]; ++i) {
        const Display& d = Displays[i];
        SCOPED_TRACE(d.Set);
        auto retrace = client_readings(r.Console, "retracecount 20000", int(i));
        EXPECT_EQ(hex(retrace, "retrace.port"), d.StatusPort);
        EXPECT_EQ(std::stoul(retrace.at("retrace.reads")) > 0, d.RetraceShows);
        EXPECT_EQ(hex(retrace, "retrace.other"), 0xFFu);
        EXPECT_EQ(hex(client_readings(r.Console, "start 80", int(i)), "start.ax"), 0x004Fu);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, VoodooRetrace,
                         ::testing::Values(bochs::CardModel::Voodoo3, bochs::CardModel::Banshee),
                         model_label);

}  // namespace
}  // namespace voodoo
