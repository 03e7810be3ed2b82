// The sync guard: a program's own timing outside the monitor's range gets its syncs
// held off at the next look, and at every tick after it, until a mode set or a timing
// in range; what the BIOS and the system program is never judged.
#include "hw/vbe.h"
#include "hw/vga_ports.h"
#include "installer_run_fixture.h"
#include "platform/sim/vga_mode_tables.h"
#include "resident/sync_guard.h"
#include "tests/client/mode_x_tweaks.h"
#include <string>
#include <vector>

namespace {

// A look every SYNC_GUARD_PERIOD ticks: the ticks within which one has come.
constexpr int LookWithin = SYNC_GUARD_PERIOD + 1;
// The ticks after a mode 13h set by which its Mode X re-timing is done (-w5).
constexpr int ModeXWaitDone = 6;
// Ticks watched once the syncs are held: more than three looks.
constexpr int WatchedTicks = 4 * SYNC_GUARD_PERIOD;

class SyncGuard : public InstallerRun {
protected:
    sim::ProgramCopy* copy = nullptr;

    void install_with(const std::vector<std::string>& words) {
        copy = &install(words);
        pc.set_running_copy(copy);
    }
    ResidentBlock& block() { return copy->state->Block; }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) pc.tick();
    }
    RegisterFrame int10(uint16_t ax, uint16_t bx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.BX = bx;
        pc.int10(regs);
        return regs;
    }
    void out(uint16_t port, uint8_t value) { pc.out8(port, value); }
    void crtc_out(uint8_t index, uint8_t value) {
        out(CrtcColourPort, index);
        out(CrtcColourPort + 1, value);
    }
    void write_bios_mode_13h() {
        play_bios_mode_13h([this](uint16_t port, uint8_t value) { out(port, value); });
    }
    // Mode 13h re-timed, its Mode X wait over: the system's 15 kHz picture.
    void mode_13h_settled() {
        int10(0x0013);
        ticks(ModeXWaitDone);
        ASSERT_FALSE(pc.monitor().syncs_held);
    }
    // The first of count ticks after which the syncs are held, 0 when none is.
    int first_held_tick(int count) {
        for (int i = 1; i <= count; ++i) {
            pc.tick();
            if (pc.monitor().syncs_held) return i;
        }
        return 0;
    }
    // How many of count ticks end with the syncs running.
    int ticks_running(int count) {
        int running = 0;
        for (int i = 0; i < count; ++i) {
            pc.tick();
            if (!pc.monitor().syncs_held) ++running;
        }
        return running;
    }
};

TEST_F(SyncGuard, TheBiosModeWrittenBackByPortGetsNoSyncFromTheNextLookOn) {
    install_with({"-g"});
    mode_13h_settled();
    write_bios_mode_13h();
    EXPECT_GT(pc.monitor().hfreq_hz, 31000) << "the program's own 31.5 kHz timing";
    int held = first_held_tick(LookWithin);
    ASSERT_NE(held, 0) << "no look held the syncs";
    EXPECT_EQ(ticks_running(WatchedTicks), 0);
    EXPECT_EQ(block().SyncsHeld, SYNCS_HELD);
    // The registers stay as the program wrote them, CRTC 17h's sync bit apart.
    const sim::VgaModeRegisters* bios = sim::find_vga_mode(0x13);
    for (uint8_t index = 0; index < sim::StandardCrtcRegisters; ++index) {
        if (index != CrtcModeControl) {
            EXPECT_EQ(pc.crtc(index), bios->crtc[index]) << int(index);
        }
    }
    EXPECT_EQ(pc.crtc(CrtcModeControl), bios->crtc[CrtcModeControl] & 0x7F);
}

// The table the client plays is the BIOS's own mode 13h, as the simulated BIOS sets it.
TEST_F(SyncGuard, TheWrittenBackRegistersAreTheBiosModeItself) {
    const sim::VgaModeRegisters* bios = sim::find_vga_mode(0x13);
    ASSERT_NE(bios, nullptr);
    EXPECT_EQ(bios_mode_13h::Misc, bios->misc);
    EXPECT_EQ(bios_mode_13h::ClockingMode, bios->seq[0]);
    for (uint8_t index = 0; index < sim::StandardCrtcRegisters; ++index)
        EXPECT_EQ(bios_mode_13h::Crtc[index], bios->crtc[index]) << int(index);
}

// A few lines more or fewer a frame, and a monitor's own range: rates that stay inside
// it are let be, though the look found the change.
TEST_F(SyncGuard, AnInRangeTweakIsLetBe) {
    struct Case {
        std::vector<std::string> words;
        int lines;  // added to the vertical total
    };
    for (const Case& c : {Case{{"-g"}, -3}, Case{{"-g"}, 4}, Case{{"-g", "-rgeneric_15"}, 2}}) {
        SCOPED_TRACE(c.words.back() + " " + std::to_string(c.lines));
        install_with(c.words);
        mode_13h_settled();
        uint8_t vtotal = uint8_t(pc.crtc(CrtcVTotal) + c.lines);
        crtc_out(CrtcVSyncEnd, uint8_t(pc.crtc(CrtcVSyncEnd) & 0x7F));
        crtc_out(CrtcVTotal, vtotal);
        EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);
        EXPECT_EQ(copy->state->SyncGuard.Seen[2], vtotal) << "the look saw the new total";
        EXPECT_EQ(block().SyncsHeld, SYNCS_RUN);
        run({"-u"});
    }
}

TEST_F(SyncGuard, TheNextModeSetOrATimingInRangeLetsThemRun) {
    install_with({"-g"});
    mode_13h_settled();
    std::vector<uint8_t> retimed;
    for (uint8_t index = 0; index < sim::StandardCrtcRegisters; ++index)
        retimed.push_back(pc.crtc(index));
    uint8_t misc = pc.misc();
    uint8_t clocking = pc.seq(SeqClockingMode);

    write_bios_mode_13h();
    ASSERT_NE(first_held_tick(LookWithin), 0);
    int10(0x0003);
    EXPECT_FALSE(pc.monitor().syncs_held) << "at the mode set";
    EXPECT_EQ(block().SyncsHeld, SYNCS_RUN);
    EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);

    mode_13h_settled();
    write_bios_mode_13h();
    ASSERT_NE(first_held_tick(LookWithin), 0);
    // The program puts the system's 15 kHz timing back, syncs still off.
    out(MiscWritePort, misc);
    out(SeqIndexPort, SeqClockingMode);
    out(SeqDataPort, clocking);
    crtc_out(CrtcVSyncEnd, uint8_t(retimed[CrtcVSyncEnd] & 0x7F));
    for (uint8_t index = 0; index < retimed.size(); ++index)
        if (index != CrtcModeControl) crtc_out(index, retimed[index]);
    int running_from = 0;
    for (int i = 1; i <= LookWithin && running_from == 0; ++i) {
        pc.tick();
        if (!pc.monitor().syncs_held) running_from = i;
    }
    EXPECT_NE(running_from, 0) << "the timing in range was left without syncs";
    EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);
}

// With -t the card scans an interlaced mode's two fields while the CRTC counts their
// frame: the guard judges the field rate, as the monitor gets it.
TEST_F(SyncGuard, TheCardsFieldsAreJudgedByTheirRate) {
    install_with({"-g", "-rgeneric_15", "-t"});
    ASSERT_EQ(int10(0x4F02, 0x012A).AX, VbeSuccess);
    ASSERT_TRUE(pc.monitor().interlace);
    EXPECT_GT(pc.monitor().vfreq_hz, 49.5);
    // The program turns both sync polarities over, rates unchanged.
    out(MiscWritePort, uint8_t(pc.misc() ^ 0xC0));
    EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);
    EXPECT_EQ(copy->state->SyncGuard.Seen[0], pc.misc()) << "the look saw the change";
}

// Whatever turns the syncs on again while the timing is still out of range (the
// program itself here), the next look holds them off again.
TEST_F(SyncGuard, HeldSyncsTurnedOnAgainAreHeldAtTheNextLook) {
    install_with({"-g"});
    mode_13h_settled();
    write_bios_mode_13h();
    ASSERT_NE(first_held_tick(LookWithin), 0);
    crtc_out(CrtcModeControl, bios_mode_13h::Crtc[CrtcModeControl]);
    EXPECT_FALSE(pc.monitor().syncs_held);
    EXPECT_NE(first_held_tick(LookWithin), 0);
}

// A look that falls due while a video call is under way (the BIOS may be half-way
// through programming the CRTC) waits for the first tick after it.
TEST_F(SyncGuard, ALookDueDuringAVideoCallComesAtTheNextTick) {
    install_with({"-g"});
    mode_13h_settled();
    write_bios_mode_13h();
    constexpr FarAddress TickingBios{0x0400, 0xE000};
    pc.install_handler(TickingBios, [this](RegisterFrame& regs, uint16_t& flags) {
        ticks(2 * SYNC_GUARD_PERIOD);
        pc.call_handler(pc.bios_video_handler(), regs, flags);
    });
    chain_video(*copy, TickingBios);
    int10(0x0F00);
    EXPECT_FALSE(pc.monitor().syncs_held) << "no look inside the call";
    pc.tick();
    EXPECT_TRUE(pc.monitor().syncs_held);
}

// Without the guard, and with the service or the VGA hook off (the card's BIOS then
// sends its own timings to a monitor that takes them), nothing is held.
TEST_F(SyncGuard, OffOrWithTheServiceOrHookOffNothingIsHeld) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, {"-g", "-e"}, {"-g", "-v"}}) {
        SCOPED_TRACE(words.empty() ? "no -g" : words.back());
        install_with(words);
        int10(0x0013);
        EXPECT_EQ(ticks_running(ModeXWaitDone), ModeXWaitDone) << "the Mode X wait";
        write_bios_mode_13h();
        EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);
        EXPECT_EQ(block().SyncsHeld, SYNCS_RUN);
        run({"-u"});
    }
}

// The look reads and puts back the CRTC's and the sequencer's index, so a program that
// a tick interrupts between an index and its data writes where it meant to.
TEST_F(SyncGuard, TheLookLeavesTheIndicesAsTheProgramLeftThem) {
    install_with({"-g"});
    mode_13h_settled();
    out(CrtcColourPort, CrtcOffset);
    out(SeqIndexPort, SeqMapMask);
    pc.clear_port_log();
    ticks(LookWithin);
    bool looked = false;
    for (const sim::PortAccess& access : pc.port_log())
        looked = looked || (access.port == MiscReadPort);
    EXPECT_TRUE(looked);
    EXPECT_EQ(pc.in8(CrtcColourPort), CrtcOffset);
    EXPECT_EQ(pc.in8(SeqIndexPort), SeqMapMask);
}

// A font load that sets the rows, and the card's own 48 kHz mode, are programmed by the
// BIOS: the guard takes what they leave as seen.
TEST_F(SyncGuard, TheBiosOwnProgrammingIsNotJudged) {
    install_with({"-g"});
    int10(0x0003);
    for (uint16_t font_load : {0x1112, 0x1111, 0x1114, 0x1102}) {
        SCOPED_TRACE(font_load);
        int10(font_load);
        EXPECT_EQ(ticks_running(LookWithin), LookWithin);
    }
    EXPECT_EQ(int10(0x4F02, 0x0105).AX, VbeSuccess);
    EXPECT_GT(pc.monitor().hfreq_hz, 48000);
    EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);
}

// A BIOS whose font loads reprogram the overflow register (here with bit 9 of the
// total, a frame too long for the monitor): what the call leaves is the BIOS's and not
// judged, while the same write by the program itself is.
TEST_F(SyncGuard, AFontLoadThatReprogramsTheOverflowIsTheBiosOwn) {
    install_with({"-g", "-rgeneric_15"});
    int10(0x0003);
    constexpr uint8_t VTotalBit9 = 1 << OverflowVTotalBit9;
    constexpr FarAddress FontBios{0x0400, 0xE000};
    pc.install_handler(FontBios, [this](RegisterFrame& regs, uint16_t& flags) {
        uint8_t function = regs.AH;
        pc.call_handler(pc.bios_video_handler(), regs, flags);
        if (function == 0x11) pc.set_crtc(CrtcOverflow, uint8_t(pc.crtc(CrtcOverflow) | VTotalBit9));
    });
    chain_video(*copy, FontBios);
    int10(0x1102);
    EXPECT_LT(pc.monitor().vfreq_hz, 30);
    EXPECT_EQ(ticks_running(WatchedTicks), WatchedTicks);

    int10(0x0003);
    crtc_out(CrtcVSyncEnd, uint8_t(pc.crtc(CrtcVSyncEnd) & 0x7F));
    crtc_out(CrtcOverflow, uint8_t(pc.crtc(CrtcOverflow) | VTotalBit9));
    EXPECT_NE(first_held_tick(LookWithin), 0);
}

// -i names the held syncs with what the program's timing sends; a reconfiguration
// keeps the resident copy's own hold, and its status screen, a mode set, ends it.
TEST_F(SyncGuard, TheReportSaysWhenTheSyncsAreHeld) {
    install_with({"-g"});
    run({"-i"});
    const std::string held_line = "Syncs held off: a program's timing of line rate 31468.8 Hz, "
                                  "frame rate 70.09 Hz is outside the monitor's range\n";
    EXPECT_EQ(pc.console().find("Syncs held off"), std::string::npos) << pc.console();
    mode_13h_settled();
    write_bios_mode_13h();
    ASSERT_NE(first_held_tick(LookWithin), 0);
    pc.push_keys(" ");
    run({"-i"});
    EXPECT_NE(pc.console().find("Vert HZ...... "), std::string::npos);
    EXPECT_NE(pc.console().find(held_line), std::string::npos) << pc.console();
    EXPECT_EQ(block().SyncsHeld, SYNCS_RUN) << "the status screen's mode set";
    EXPECT_FALSE(pc.monitor().syncs_held);
}

}  // namespace
