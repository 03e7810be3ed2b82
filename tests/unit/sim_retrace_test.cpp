// Input status 1 follows the programmed timing: a program polling 0x3DA sees the
// vertical retrace end and begin once per frame, for as long as the sync pulse lasts.
#include "platform/sim/pc.h"
#include <gtest/gtest.h>

namespace {

struct Poll {
    long frame_reads;    // reads from one retrace start to the next
    long retrace_reads;  // reads with bit 3 set within one frame
    long display_off;    // reads with bit 0 set within one frame
};

// Waits for the end of a retrace, then for its start, as the VBE display start wait
// does, then counts one whole frame.
Poll poll_frame(sim::Pc& pc) {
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
    pc.set_crtc(0x10, uint8_t(pc.crtc(0x10) - 100));  // and the sync with them: 312-314
    long after = poll_frame(pc).frame_reads;
    EXPECT_NEAR(double(after) / before, 349.0 / 449.0, 0.01);
}

// Bit 3 of whatever the status port reads over two frames of mode 03h.
bool retrace_seen(sim::Pc& pc, uint16_t port) {
    long reads = 4 * long(pc.monitor().htotal) * pc.monitor().vtotal / 24;
    for (long i = 0; i < reads; ++i)
        if (pc.in8(port) & 0x08) return true;
    return false;
}

// The line counter never reaches a sync start at or past the total, so the card sends
// no vertical sync and the status shows no retrace; a pulse that starts inside the
// frame and runs past the total goes on at the top of the next one. Input status 1
// answers at the port of the current addressing only.
TEST(SimRetrace, ARetraceOnlyWhereTheLineCounterMeetsTheSyncStart) {
    struct Case {
        const char* what;
        uint8_t vsync_start, vsync_end;  // CRTC 0x10 and 0x11 (bit 8 of the start: 1)
        bool seen;
    };
    const Case cases[] = {
        {"at the total", 449 - 256, 0x80 | (451 & 0x0F), false},
        {"past the total", 460 - 256, 0x80 | (462 & 0x0F), false},
        {"on the last line, ending at the top", 448 - 256, 0x80 | (451 & 0x0F), true},
        {"the end bits equal the start's: 16 lines", 412 - 256, 0x80 | (412 & 0x0F), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc;  // mode 03h: 449 lines
        pc.set_crtc(0x10, c.vsync_start);
        pc.set_crtc(0x11, c.vsync_end);
        EXPECT_EQ(retrace_seen(pc, 0x3DA), c.seen);
    }
    sim::Pc sixteen;
    sixteen.set_crtc(0x10, 412 - 256);
    sixteen.set_crtc(0x11, 0x80 | (412 & 0x0F));
    Poll poll = poll_frame(sixteen);
    EXPECT_NEAR(double(poll.retrace_reads) / poll.frame_reads, 16.0 / 449, 0.0005);
    sim::Pc pc;
    pc.set_misc(uint8_t(pc.misc() & ~0x01));  // monochrome addressing
    EXPECT_TRUE(retrace_seen(pc, 0x3BA));
    EXPECT_EQ(pc.in8(0x3DA), 0xFF);
}

}  // namespace
