// VBE 4F07h BL = 80h: the display start is written, then the call waits for the end
// of a retrace in progress and for the start of the next one, at input status 1 of
// the addressing in effect. Each wait for an edge is bounded: on a display whose
// retrace never shows, the call returns all the same instead of hanging the PC.
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "resident_fixture.h"

namespace {

class RetraceWait;

struct WaitCase {
    const char* what;
    void (*display)(RetraceWait&);  // what the program sets up before 4F07h
    uint16_t status_port;
    bool retrace_comes;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.what; }

class RetraceWait : public ResidentFixture, public ::testing::WithParamInterface<WaitCase> {
public:
    static std::vector<WaitCase> cases() {
        return {
            {"640x200 at 15 kHz", [](RetraceWait& f) { f.int10(VbeSetMode, 0x4122); }, 0x3DA, true},
            {"mode 7: monochrome addressing", [](RetraceWait& f) { f.int10(0x0007); }, 0x3BA, true},
            {"monochrome addressing chosen by the program",
             [](RetraceWait& f) {
                 f.int10(VbeSetMode, 0x4122);
                 f.pc.out8(0x3C2, uint8_t(f.pc.misc() & ~0x01));
             },
             0x3BA, true},
            {"a user timing's sync moved past its total by the program (316 of 262 lines)",
             [](RetraceWait& f) {
                 f.set_user_timing("234", "236");
                 f.crtc_write(0x10, 0x3C);                             // sync start 13Ch
                 f.crtc_write(0x11, uint8_t(f.pc.crtc(0x11) & 0x7F));  // CRTC 0-7 writable
                 f.crtc_write(0x07, uint8_t(f.pc.crtc(0x07) | 0x04));  // and its bit 8
             },
             0x3DA, false},
            {"a sync start past the total written by the program (477 of 263 lines)",
             [](RetraceWait& f) {
                 f.int10(VbeSetMode, 0x4122);
                 f.crtc_write(0x11, uint8_t(f.pc.crtc(0x11) & 0x7F));  // CRTC 0-7 writable
                 f.crtc_write(0x07, uint8_t(f.pc.crtc(0x07) | 0x04));  // sync start bit 8
             },
             0x3DA, false},
            {"an end with the start's low bits: a 16-line pulse",
             [](RetraceWait& f) { f.set_user_timing("234", "250"); }, 0x3DA, true},
            {"CRTC 11h rewritten so by the program",
             [](RetraceWait& f) {
                 f.int10(VbeSetMode, 0x4122);
                 f.crtc_write(0x11, uint8_t((f.pc.crtc(0x11) & 0xF0) | (f.pc.crtc(0x10) & 0x0F)));
             },
             0x3DA, true},
        };
    }

protected:
    // A 512x224 user timing (modes 0x132 and 0x133) with the vertical sync start and
    // end of fields 10 and 11 as given, added by a run of the program and set.
    void set_user_timing(const char* vsync_start, const char* vsync_end) {
        run({"-#",  "664", "512", "512",       "560",      "608",   "656",
             "262", "224", "224", vsync_start, vsync_end,  "261",   "1",
             "1",   "0",   "0",   "0",         "10454736", "15745", "6009"});
        ASSERT_EQ(int10(VbeSetMode, 0x4132).AX, VbeSuccess);
    }

    // A CRTC write through the colour ports, as a program makes it.
    void crtc_write(uint8_t index, uint8_t value) {
        pc.out8(0x3D4, index);
        pc.out8(0x3D5, value);
    }

    // The port accesses of the call after its write of the display start.
    std::vector<sim::PortAccess> accesses_after_the_start() {
        const std::vector<sim::PortAccess>& log = pc.port_log();
        uint16_t start_port = uint16_t(copy->state->Voodoo.VoodooIoBase + VidDesktopStartAddr);
        for (size_t i = log.size(); i-- > 0;)
            if (log[i].kind == sim::PortAccess::Write && log[i].port == start_port)
                return std::vector<sim::PortAccess>(log.begin() + long(i) + 1, log.end());
        ADD_FAILURE() << "no write of the display start";
        return {};
    }

    // Status reads within one frame of 640x200 at 15 kHz, polled as the wait polls.
    long reads_per_frame() {
        int10(VbeSetMode, 0x4122);
        while (pc.in8(InputStatus1Port) & VerticalRetrace) {
        }
        while (!(pc.in8(InputStatus1Port) & VerticalRetrace)) {
        }
        long reads = 0;
        while (pc.in8(InputStatus1Port) & VerticalRetrace) ++reads;
        while (!(pc.in8(InputStatus1Port) & VerticalRetrace)) ++reads;
        return reads;
    }
};

TEST_P(RetraceWait, ReturnsAtTheNextRetraceOrOnceNoFrameCanStillBringOne) {
    const WaitCase& c = GetParam();
    SCOPED_TRACE(c.what);
    c.display(*this);
    pc.clear_port_log();
    EXPECT_EQ(int10(VbeDisplayStart, 0x0080, 0, 1).AX, VbeSuccess);
    EXPECT_EQ(pc.card_reg(VidDesktopStartAddr), uint32_t(display().BytesPerScanLine));
    std::vector<sim::PortAccess> waited = accesses_after_the_start();
    ASSERT_GE(waited.size(), 2u);
    // The miscellaneous output names the addressing; then only input status 1 is read.
    EXPECT_EQ(waited[0].port, MiscReadPort);
    bool saw_display_time = false, saw_retrace = false;
    for (size_t i = 1; i < waited.size(); ++i) {
        ASSERT_EQ(waited[i].port, c.status_port) << i;
        bool retrace = waited[i].value & VerticalRetrace;
        saw_retrace = saw_retrace || retrace;
        saw_display_time = saw_display_time || (!retrace && i + 1 < waited.size());
    }
    if (c.retrace_comes) {
        EXPECT_TRUE(saw_display_time);
        EXPECT_NE(waited.back().value & VerticalRetrace, 0) << "returned before a retrace began";
    } else {
        EXPECT_FALSE(saw_retrace);
        // It gave up only after reading for longer than many frames would last.
        EXPECT_GT(long(waited.size()), 20 * reads_per_frame());
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, RetraceWait, ::testing::ValuesIn(RetraceWait::cases()),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
