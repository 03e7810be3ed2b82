// Input status 1 follows the programmed timing: a program polling 0x3DA sees the
// vertical retrace end and begin once per frame, for as long as the sync pulse lasts.
#include <gtest/gtest.h>
#include "platform/sim/pc.h"

namespace {

struct Poll {
    long frame_reads;     // reads from one retrace start to the next
    long retrace_reads;   // reads with bit 3 set within one frame
    long display_off;     // reads with bit 0 set within one frame
};

// Waits for the end of a retrace, then for its start, as the VBE display start wait
// does, then counts one whole frame.
Poll poll_frame(sim::Pc& pc)
{
    constexpr long Limit = 10'000'000;
    long n = 0;
    while ((pc.in8(0x3DA) & 0x08) && n < Limit) ++n;
    while (!(pc.in8(0x3DA) & 0x08) && n < Limit) ++n;
    EXPECT_LT(n, Limit) << "the retrace bit never changed";
    Poll poll{0, 1, 1};
    bool left = false;
    for (long i = 0; i < Limit; ++i) {
        uint8_t status = pc.in8(0x3DA);
        ++poll.frame_reads;
        bool retrace = status & 0x08;
        if (!retrace)
            left = true;
        else if (left)
            break;
        poll.retrace_reads += retrace;
        poll.display_off += status & 0x01;
    }
    return poll;
}

TEST(SimRetrace, Mode03hFramesLastTheProgrammedTotalAndTheSyncItsLines) {
    sim::Pc pc;  // the BIOS leaves mode 03h set at power-on: 900 x 449, sync 2 lines
    sim::MonitorView view = pc.monitor();
    Poll poll = poll_frame(pc);
    double frame = double(view.htotal) * view.vtotal;
    EXPECT_NEAR(double(poll.retrace_reads) / poll.frame_reads, 2.0 / view.vtotal, 0.0005);
    double shown = double(view.active_width) * view.active_height / frame;
    EXPECT_NEAR(double(poll.display_off) / poll.frame_reads, 1 - shown, 0.005);
    EXPECT_GT(poll.frame_reads, 1000);  // a polling loop sees many reads per frame
}

TEST(SimRetrace, TheRetraceFollowsAReprogrammedVerticalTotal) {
    sim::Pc pc;
    long before = poll_frame(pc).frame_reads;
    pc.set_crtc(0x06, uint8_t(pc.crtc(0x06) - 100));  // 100 lines fewer per frame
    long after = poll_frame(pc).frame_reads;
    EXPECT_NEAR(double(after) / before, 349.0 / 449.0, 0.01);
}

}  // namespace
