// True interlace (-t) on the Voodoo3: an interlaced timing goes out as the card's own
// two fields of a full-height frame, which the monitor weaves into the whole picture;
// without the option, and on a card without fields, the same field of every second
// line goes out each time. Every other mode set turns the fields off again.
#include "hw/voodoo_registers.h"
#include "platform/sim/display_analyser.h"
#include "platform/sim/pc.h"
#include "qvtune/qvtune.h"
#include "tests/unit/register_writes.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr sim::Rgb White{255, 255, 255};
constexpr int Width = 640;
constexpr uint32_t InterlaceBit = 1u << VidProcInterlaceBit;

struct Shown {
    sim::MonitorView view;
    sim::Picture picture;
};

void install(sim::Pc& pc, const std::vector<std::string>& words) {
    ASSERT_TRUE(pc.run_program(words).resident);
}

// QVTUNE's interlaced 640x480 for the default monitor, in place of the built-in one.
void add_qvtune_timing(sim::Pc& pc) {
    pc.console().clear();
    ASSERT_EQ(pc.run_program({"640", "480", "/A"}, qvtune_main).exit_code, TuneDone)
        << pc.console();
}

uint16_t call(sim::Pc& pc, uint16_t ax, uint16_t bx = 0) {
    RegisterFrame regs{};
    regs.AX = ax;
    regs.BX = bx;
    pc.int10(regs);
    return regs.AX;
}

// Mode 12Ah (640x480, 8 bits, linear) with every line of video memory marked by one
// white pixel at the dot of its number: a diagonal that tells the lines apart.
Shown set_640x480_diagonal(sim::Pc& pc) {
    EXPECT_EQ(call(pc, 0x4F02, 0x412A), 0x004F);
    uint8_t* memory = pc.video_memory();
    for (int line = 0; line < 480; ++line) memory[size_t(line * Width + line)] = 15;
    return Shown{pc.monitor(), pc.picture()};
}

bool interlace_bit(const sim::Pc& pc) { return (pc.card_reg(VidProcCfg) & InterlaceBit) != 0; }

// The memory line that a line of the active picture shows: the column of its white dot.
int memory_line_at(const Shown& s, int line) {
    const sim::MonitorView& v = s.view;
    int row = ((line - v.vsync_start) % v.vtotal + v.vtotal) % v.vtotal;
    for (int dot = 0; dot < v.active_width; ++dot) {
        int column = ((dot - v.hsync_start) % v.htotal + v.htotal) % v.htotal;
        if (s.picture.at(column, row) == White) return dot;
    }
    return -1;
}

struct TimingCase {
    const char* name;
    bool qvtune;      // QVTUNE's 640x480 instead of the built-in one
    int field_lines;  // the record's VTotal: whole lines of one field
};
const TimingCase Timings[] = {{"built-in 640x480", false, 263}, {"QVTUNE 640x480", true, 261}};

TEST(TrueInterlace, WithoutTheOptionTheMonitorGetsOneFieldOfEverySecondLine) {
    for (const TimingCase& c : Timings) {
        SCOPED_TRACE(c.name);
        sim::Pc pc;
        install(pc, {});
        if (c.qvtune) add_qvtune_timing(pc);
        Shown s = set_640x480_diagonal(pc);
        EXPECT_FALSE(s.view.interlace);
        EXPECT_FALSE(s.picture.woven);
        EXPECT_FALSE(interlace_bit(pc));
        EXPECT_EQ(s.view.active_height, 240);
        EXPECT_EQ(s.view.vtotal, c.field_lines);
        EXPECT_NEAR(s.view.vfreq_hz, s.view.hfreq_hz / c.field_lines, 1e-9);
        for (int line : {0, 1, 2, 100, 239}) EXPECT_EQ(memory_line_at(s, line), 2 * line) << line;
        EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 2u * Width);
    }
}

TEST(TrueInterlace, WithTheOptionTheMonitorWeavesBothFieldsAtTheFieldRate) {
    for (const TimingCase& c : Timings) {
        SCOPED_TRACE(c.name);
        sim::Pc pc;
        install(pc, {"-t"});
        if (c.qvtune) add_qvtune_timing(pc);
        Shown s = set_640x480_diagonal(pc);
        EXPECT_TRUE(s.view.interlace);
        EXPECT_TRUE(s.picture.woven);
        EXPECT_TRUE(interlace_bit(pc));
        // The frame: both fields' whole lines and the half line between them.
        EXPECT_EQ(s.view.vtotal, 2 * c.field_lines + 1);
        EXPECT_EQ(s.picture.height, 2 * c.field_lines + 1);
        EXPECT_EQ(s.view.active_height, 480);
        EXPECT_NEAR(s.view.vfreq_hz, s.view.hfreq_hz / (c.field_lines + 0.5), 1e-9);
        for (int line : {0, 1, 2, 3, 239, 240, 241, 478, 479})
            EXPECT_EQ(memory_line_at(s, line), line) << line;
        EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), uint32_t(Width));
        EXPECT_EQ(pc.card_reg(VidScreenSize), uint32_t(Width) | 480u << ScreenHeightShift);
    }
}

// The beam runs each field in half the frame: the vertical sync comes once per field,
// and the second field's lines lie one line below the first's.
TEST(TrueInterlace, TheFieldsAlternateAtEachVerticalSync) {
    sim::Pc pc;
    install(pc, {"-t"});
    ASSERT_EQ(call(pc, 0x4F02, 0x412A), 0x004F);
    sim::MonitorView v = pc.monitor();
    uint64_t frame = uint64_t(v.htotal) * uint64_t(v.vtotal);
    std::vector<uint64_t> sync_starts;
    bool in_sync = (sim::beam_status(v, 0) & 0x08) != 0;
    for (uint64_t at = 1; at <= 2 * frame; at += 8) {
        bool now = (sim::beam_status(v, at) & 0x08) != 0;
        if (now && !in_sync) sync_starts.push_back(at);
        in_sync = now;
    }
    ASSERT_EQ(sync_starts.size(), 4u);
    EXPECT_NEAR(double(sync_starts[1] - sync_starts[0]), double(frame) / 2, 8);
    EXPECT_NEAR(double(sync_starts[2] - sync_starts[0]), double(frame), 8);
    EXPECT_EQ(sim::beam_place(v, 0).line, 0);
    EXPECT_EQ(sim::beam_place(v, uint64_t(v.htotal)).line, 2);
    EXPECT_EQ(sim::beam_place(v, frame / 2).line, 1);
    EXPECT_EQ(sim::beam_place(v, frame / 2 + uint64_t(v.htotal)).line, 3);
}

// After an interlaced mode, every kind of mode set leaves the card scanning whole frames.
TEST(TrueInterlace, EveryOtherModeSetClearsTheFields) {
    struct Next {
        const char* name;
        uint16_t ax, bx;
    };
    const Next next[] = {{"added 640x200", 0x4F02, 0x4122},
                         {"the card's 1024x768", 0x4F02, 0x4105},
                         {"VGA mode 12h", 0x0012, 0},
                         {"VGA text", 0x0003, 0},
                         {"mode 13h", 0x0013, 0}};
    sim::Pc pc;
    install(pc, {"-t"});
    for (const Next& n : next) {
        SCOPED_TRACE(n.name);
        ASSERT_EQ(call(pc, 0x4F02, 0x412A), 0x004F);
        ASSERT_TRUE(interlace_bit(pc));
        call(pc, n.ax, n.bx);
        EXPECT_FALSE(interlace_bit(pc));
        EXPECT_FALSE(pc.monitor().interlace);
    }
    // A mode that is not offered changes nothing, the fields of the mode shown included.
    ASSERT_EQ(call(pc, 0x4F02, 0x412A), 0x004F);
    EXPECT_EQ(call(pc, 0x4F02, 0x1FF), 0x014F);
    EXPECT_TRUE(interlace_bit(pc));
}

// Without the option the fields are never on, and a mode set writes the video
// processor exactly as it did before the option existed: an added mode for its half
// mode and the restart, a VGA graphics mode for its half mode, text not at all.
TEST(TrueInterlace, WithoutTheOptionAModeSetWritesTheVideoProcessorAsBefore) {
    struct Set {
        uint16_t ax, bx;
        size_t writes;  // of vidProcCfg
    };
    const Set sets[] = {{0x4F02, 0x4122, 3}, {0x4F02, 0x412A, 3}, {0x0012, 0, 1}, {0x0003, 0, 0}};
    sim::Pc pc;
    install(pc, {});
    for (const Set& set : sets) {
        SCOPED_TRACE(set.ax == 0x4F02 ? set.bx : set.ax);
        pc.clear_port_log();
        call(pc, set.ax, set.bx);
        size_t writes = 0;
        for (const RegWrite& w : register_writes(pc.port_log(), pc.config().io_base))
            writes += w.group == RegGroup::Card && w.index == VidProcCfg;
        EXPECT_EQ(writes, set.writes);
    }
}

// Only the devices whose video processor makes fields take the option; the others
// keep the doubled stride, with a message.
TEST(TrueInterlace, TheOptionNeedsACardWithFields) {
    struct Card {
        uint16_t device;
        bool fields;
    };
    for (const Card& card :
         {Card{0x0009, true}, Card{0x0005, true}, Card{0x0004, false}, Card{0x0003, false}}) {
        SCOPED_TRACE(card.device);
        sim::PcConfig config;
        config.card = card.device == 0x0003 ? sim::CardKind::Banshee : sim::CardKind::Voodoo3;
        if (card.device != 0x0003 && card.device != 0x0005) {
            config.card = sim::CardKind::None;
            config.extra_pci_devices = {{VoodooVendorId, card.device, 0xC101}};
        }
        sim::Pc pc(config);
        pc.run_program({"-t"});
        std::string refusal = "True interlace needs a Voodoo3: -t refused\n";
        EXPECT_EQ(pc.console().find(refusal) != std::string::npos, !card.fields) << pc.console();
        EXPECT_NE(pc.console().find(card.fields ? "true interlace = on" : "true interlace = off"),
                  std::string::npos);
    }
}

TEST(TrueInterlace, QvtuneSaysWhichInterlaceTheModeGets) {
    sim::Pc pc;
    install(pc, {});
    auto report = [&pc](const char* width, const char* height) {
        pc.console().clear();
        pc.run_program({width, height}, qvtune_main);
        return pc.console();
    };
    EXPECT_NE(report("640", "480")
                  .find("QUORVEL sends the same 240-line field, every second line "
                        "of the picture, at 60.12 Hz (-t on a Voodoo3 sends both "
                        "fields).\n"),
              std::string::npos)
        << pc.console();
    pc.run_program({"-t"});
    EXPECT_NE(report("640", "480")
                  .find("QUORVEL -t sends true interlace: both 240-line fields of "
                        "the 480-line picture at 60.00 Hz.\n"),
              std::string::npos)
        << pc.console();
    EXPECT_EQ(report("320", "240").find("QUORVEL -t sends"), std::string::npos);
}

}  // namespace
