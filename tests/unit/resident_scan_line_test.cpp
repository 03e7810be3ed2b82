// VBE 4F06h and 4F07h: answered from the recorded line geometry, programmed into the
// card's desktop stride and start address, never passed to the card's BIOS.
#include "hw/voodoo_registers.h"
#include "resident_fixture.h"

namespace {

class VbeScanLine : public ResidentFixture {
protected:
    void set_mode(uint16_t mode) {
        chain_video(*copy, pc.bios_video_handler());
        ASSERT_EQ(int10(VbeSetMode, mode).AX, VbeSuccess);
        chain_to_recorder();
    }
    // 4F06h's answer: success, and the bytes per line, pixels per line and lines that
    // the video memory holds, in BX, CX and DX.
    void expect_lengths(const RegisterFrame& regs, uint32_t bytes, uint32_t pixels,
                        uint32_t lines) {
        EXPECT_EQ(regs.AX, VbeSuccess);
        EXPECT_EQ(regs.BX, bytes);
        EXPECT_EQ(regs.CX, pixels);
        EXPECT_EQ(regs.DX, lines);
    }
    void expect_nothing_changed(const DisplayState& before) {
        EXPECT_EQ(display().BitsPerPixel, before.BitsPerPixel);
        EXPECT_EQ(display().BytesPerScanLine, before.BytesPerScanLine);
        EXPECT_EQ(display().PixelsPerScanLine, before.PixelsPerScanLine);
        EXPECT_EQ(display().MaxScanLines, before.MaxScanLines);
    }
};

TEST_F(VbeScanLine, SettingInPixelsOrBytesReportsAllThreeLengths) {
    set_mode(0x123);
    RegisterFrame regs = int10(VbeScanLineLength, 0x0000, 800);
    expect_lengths(regs, 1600, 800, SixteenMegabytes / 1600);
    EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 1600u);

    regs = int10(VbeScanLineLength, 0x0002, 1001);
    expect_lengths(regs, 1001, 500, SixteenMegabytes / 1001);

    regs = int10(VbeScanLineLength, 0x0001);
    expect_lengths(regs, 1001, 500, SixteenMegabytes / 1001);
    EXPECT_TRUE(chained.empty());
}

TEST_F(VbeScanLine, MaximumIsTheLargestStrideAndLeavesDxAlone) {
    set_mode(0x122);
    RegisterFrame regs = int10(VbeScanLineLength, 0x0003, 0, 0x1234);
    expect_lengths(regs, 0x7FFF, 32767, 0x1234);
    set_mode(0x123);
    EXPECT_EQ(int10(VbeScanLineLength, 0x0003).CX, 16383);
}

TEST_F(VbeScanLine, AnInterlacedModeKeepsTheStrideRegisterDoubled) {
    set_mode(0x12A);
    int10(VbeScanLineLength, 0x0002, 700);
    EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 1400u);
    EXPECT_EQ(display().BytesPerScanLine, 700);
}

TEST_F(VbeScanLine, UnknownSubfunctionsFail) {
    set_mode(0x122);
    DisplayState before = display();
    for (uint16_t bx : {0x0004, 0x0080, 0x00FF})
        EXPECT_EQ(int10(VbeScanLineLength, bx, 100).AX, VbeFailure) << bx;
    // 03h and 83h are the stereoscopic starts, which the card has not.
    for (uint16_t bx : {0x0003, 0x0081, 0x0083, 0x00FF})
        EXPECT_EQ(int10(VbeDisplayStart, bx, 1, 1).AX, VbeFailure) << bx;
    expect_nothing_changed(before);
    EXPECT_TRUE(chained.empty());
}

TEST_F(VbeScanLine, WithoutALineGeometryTheConversionsFailAndNothingChanges) {
    chain_to_recorder();
    pc.clear_port_log();
    DisplayState before = display();
    for (uint16_t bx : {0x0000, 0x0002, 0x0003})
        EXPECT_EQ(int10(VbeScanLineLength, bx, 640).AX, VbeFailure) << bx;
    EXPECT_EQ(int10(VbeDisplayStart, 0x0001).AX, VbeFailure);
    RegisterFrame regs = int10(VbeScanLineLength, 0x0001, 5, 5);
    expect_lengths(regs, 0, 0, 0);
    expect_nothing_changed(before);
    EXPECT_TRUE(pc.port_log().empty());
    EXPECT_TRUE(chained.empty());
}

// A length of 0 is taken as given. Only the split of a start address divides by the
// length, so only 4F07h BL = 1 fails then; the maximum and a new length work as ever.
TEST_F(VbeScanLine, AfterALengthOfZeroOnlyTheStartSplitFails) {
    set_mode(0x122);
    for (uint16_t bx : {0x0002, 0x0000}) {
        SCOPED_TRACE(bx);
        RegisterFrame regs = int10(VbeScanLineLength, bx, 0);
        expect_lengths(regs, 0, 0, 0);
        EXPECT_EQ(int10(VbeDisplayStart, 0x0001).AX, VbeFailure);

        regs = int10(VbeScanLineLength, 0x0003);
        EXPECT_EQ(regs.AX, VbeSuccess);
        EXPECT_EQ(regs.BX, 0x7FFF);
        EXPECT_EQ(regs.CX, 32767);

        regs = int10(VbeScanLineLength, 0x0002, 0x0280);
        expect_lengths(regs, 640, 640, SixteenMegabytes / 640);
        EXPECT_EQ(pc.card_reg(VidDesktopOverlayStride), 640u);
        EXPECT_EQ(int10(VbeDisplayStart, 0x0001).AX, VbeSuccess);
    }
}

TEST_F(VbeScanLine, DisplayStartIsLineTimesStridePlusPixelBytesAndReadsBack) {
    set_mode(0x122);
    EXPECT_EQ(int10(VbeDisplayStart, 0x0000, 10, 3).AX, VbeSuccess);
    EXPECT_EQ(pc.card_reg(VidDesktopStartAddr), 1930u);
    RegisterFrame regs = int10(VbeDisplayStart, 0x5501);
    EXPECT_EQ(regs.AX, VbeSuccess);
    EXPECT_EQ(regs.CX, 10);
    EXPECT_EQ(regs.DX, 3);
    EXPECT_EQ(regs.BX, 0x5501);

    set_mode(0x123);
    int10(VbeDisplayStart, 0x0000, 10, 3);
    EXPECT_EQ(pc.card_reg(VidDesktopStartAddr), 3860u);
    regs = int10(VbeDisplayStart, 0x0001);
    EXPECT_EQ(regs.CX, 10);
    EXPECT_EQ(regs.DX, 3);
    EXPECT_TRUE(chained.empty());
}

TEST_F(VbeScanLine, DisplayStartKeepsTwentyFourAddressBits) {
    set_mode(0x123);
    int10(VbeDisplayStart, 0x0000, 0, 0xFFFF);
    EXPECT_EQ(pc.card_reg(VidDesktopStartAddr), (0xFFFFu * 1280u) & 0xFFFFFFu);
}

// The VBE 3.0 forms take the start as a byte address in the caller's full ECX, which
// the entry saved in the frame.
TEST_F(VbeScanLine, ScheduledStartsTakeTheByteAddressFromTheFullEcx) {
    set_mode(0x122);
    struct Case {
        uint16_t bl, high, cx;
        uint32_t start;
    };
    const Case cases[] = {
        {0x0002, 0x0002, 0x3456, 0x23456},
        {0x0082, 0x0000, 640, 640},
        {0x0002, 0x01FF, 0xFFFF, 0xFFFFFF},  // the card keeps 24 address bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bl);
        RegisterFrame regs = int10(VbeDisplayStart, c.bl, uint32_t(c.high) << 16 | c.cx, 0x7777);
        EXPECT_EQ(regs.AX, VbeSuccess);
        EXPECT_EQ(pc.card_reg(VidDesktopStartAddr), c.start);
        EXPECT_EQ(regs.ECX >> 16, c.high);
    }
    EXPECT_TRUE(chained.empty());
}

// 80h and 82h return once a vertical retrace has begun after the start was written,
// and so does 04h, which then reports the scheduled start as shown.
TEST_F(VbeScanLine, RetraceFormsReturnOnlyOnceARetraceHasBegunAfterTheCall) {
    set_mode(0x122);
    struct Case {
        uint16_t bl, cx, dx;
        bool writes;
    };
    const Case cases[] = {{0x0080, 0, 1, true}, {0x0082, 640, 0, true}, {0x0004, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bl);
        pc.set_card_reg(VidDesktopStartAddr, 0);
        pc.clear_port_log();
        RegisterFrame regs = int10(VbeDisplayStart, c.bl, c.cx, c.dx);
        EXPECT_EQ(regs.AX, VbeSuccess);
        const std::vector<sim::PortAccess>& log = pc.port_log();
        size_t first_wait = 0;
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].kind == sim::PortAccess::Write &&
                log[i].port == copy->state->Voodoo.VoodooIoBase + VidDesktopStartAddr)
                first_wait = i + 1;
        // After the write only the retrace wait's reads: the addressing, then the status.
        bool saw_display_time = false;
        for (size_t i = first_wait; i < log.size(); ++i) {
            ASSERT_EQ(log[i].kind, sim::PortAccess::Read);
            if (log[i].port == 0x3DA && i + 1 < log.size())
                saw_display_time = saw_display_time || (log[i].value & 0x08) == 0;
        }
        EXPECT_TRUE(saw_display_time);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().port, 0x3DA);
        EXPECT_NE(log.back().value & 0x08, 0u);
        EXPECT_EQ(pc.card_reg(VidDesktopStartAddr), c.writes ? 640u : 0u);
        if (c.bl == 0x0004) {
            EXPECT_NE(regs.CX, 0);
        }
    }
}

}  // namespace
