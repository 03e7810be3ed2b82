// The standard mode set AH=00h: the card's BIOS sets the mode, then the hook re-times
// it for the 15 kHz monitor.
#include "resident_fixture.h"

namespace {

class VgaHook : public ResidentFixture {
protected:
    explicit VgaHook(const sim::PcConfig& config = {}) : ResidentFixture(config) {}

    size_t accesses_when_bios_returned = 0;

    void SetUp() override {
        ResidentFixture::SetUp();
        chain_through_spy();
        after_bios = [this](RegisterFrame&, uint16_t&) {
            accesses_when_bios_returned = pc.port_log().size();
        };
    }

    RegisterFrame set_mode(uint8_t mode) {
        bios_calls.clear();
        pc.clear_port_log();
        return int10(mode, 0x1234, 0x5678, 0x9ABC);
    }

    int character_height() { return (pc.crtc(0x09) & 0x1F) + 1; }

    void expect_bios_alone(uint8_t mode) {
        EXPECT_EQ(bios_calls.size(), 1u) << int(mode);
        EXPECT_EQ(pc.port_log().size(), accesses_when_bios_returned) << int(mode);
    }

    void expect_font_call(const RegisterFrame& regs) {
        ASSERT_EQ(bios_calls.size(), 2u);
        EXPECT_EQ(bios_calls[1].in.AX, 0x1102);
        EXPECT_EQ(bios_calls[1].in.BX, 0x0000);
        EXPECT_EQ(regs.AX, bios_calls[0].out.AX);
        EXPECT_EQ(regs.BX, bios_calls[0].out.BX);
        EXPECT_EQ(regs.CX, bios_calls[1].out.CX);
        EXPECT_EQ(regs.DX, bios_calls[1].out.DX);
    }
};

TEST_F(VgaHook, EachStandardModeGetsTheTimingOfItsPictureSize) {
    struct Case {
        uint8_t mode;
        int width, lines, htotal, row_lines;
        bool font;
    };
    const Case cases[] = {
        {0x00, 320, 200, 432, 8, true},  {0x01, 320, 200, 432, 8, true},
        {0x02, 640, 200, 896, 8, true},  {0x03, 640, 200, 896, 8, true},
        {0x07, 640, 200, 896, 8, true},  {0x04, 320, 200, 432, 2, false},
        {0x05, 320, 200, 432, 2, false}, {0x06, 640, 200, 896, 2, false},
        {0x0D, 320, 200, 432, 1, false}, {0x0E, 640, 200, 896, 1, false},
        {0x0F, 640, 240, 864, 1, false}, {0x10, 640, 240, 864, 1, false},
        {0x11, 640, 240, 864, 1, false}, {0x12, 640, 240, 864, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        RegisterFrame regs = set_mode(c.mode);
        ASSERT_EQ(bios_calls[0].in.AX, c.mode);
        if (c.font)
            expect_font_call(regs);
        else
            EXPECT_EQ(bios_calls.size(), 1u);
        sim::MonitorView view = pc.monitor();
        EXPECT_NEAR(view.hfreq_hz, 15780, 40);
        EXPECT_EQ(view.active_width, c.width);
        EXPECT_EQ(view.active_height, c.lines);
        EXPECT_EQ(view.htotal, c.htotal);
        EXPECT_EQ(view.vtotal, 263);
        EXPECT_EQ(view.char_width, 8);
        EXPECT_EQ(character_height(), c.row_lines);
        EXPECT_NE(pc.crtc(0x11) & 0x80, 0);
    }
    EXPECT_EQ(block().ModeXCountdown, 0);
}

TEST_F(VgaHook, ModesWithoutAVgaTimingAreLeftToTheBios) {
    for (uint8_t mode = 0x08; mode <= 0x0C; ++mode) {
        set_mode(mode);
        expect_bios_alone(mode);
    }
}

// Mode 13h gets its 15 kHz timing at the set, as -w0 gives it, and the countdown to the
// Mode X re-timing besides.
TEST_F(VgaHook, Mode13hIsRetimedAtOnceAndRestartsARunningCountdownThatOtherModesEnd) {
    options().ModeXWaitTime = 0;
    set_mode(0x13);
    std::vector<uint8_t> without_wait;
    for (uint8_t i = 0; i < 0x19; ++i) without_wait.push_back(pc.crtc(i));
    options().ModeXWaitTime = 5;
    set_mode(0x03);
    set_mode(0x13);
    EXPECT_EQ(bios_calls.size(), 1u);
    EXPECT_EQ(block().ModeXCountdown, 1);
    sim::MonitorView view = pc.monitor();
    EXPECT_NEAR(view.hfreq_hz, 15780, 40);
    EXPECT_EQ(view.active_width, 640);
    EXPECT_EQ(view.active_height, 200);
    std::vector<uint8_t> with_wait;
    for (uint8_t i = 0; i < 0x19; ++i) with_wait.push_back(pc.crtc(i));
    EXPECT_EQ(with_wait, without_wait);
    block().ModeXCountdown = 4;
    set_mode(0x13);
    EXPECT_EQ(block().ModeXCountdown, 1);
    // Any other mode set ends it (the timer tests show what it would otherwise do).
    for (uint16_t mode : {0x03, 0x12}) {
        block().ModeXCountdown = 3;
        set_mode(mode);
        EXPECT_EQ(block().ModeXCountdown, 0) << mode;
    }
    block().ModeXCountdown = 3;
    int10(VbeSetMode, 0x122);
    EXPECT_EQ(block().ModeXCountdown, 0);
}

TEST_F(VgaHook, Mode13hWithoutAWaitIsRetimedAtOnce) {
    options().ModeXWaitTime = 0;
    block().ModeXCountdown = 3;
    set_mode(0x13);
    EXPECT_EQ(bios_calls.size(), 1u);
    EXPECT_EQ(block().ModeXCountdown, 0);
    EXPECT_EQ(character_height(), 1);
    sim::MonitorView view = pc.monitor();
    EXPECT_NEAR(view.hfreq_hz, 15780, 40);
    EXPECT_EQ(view.active_width, 640);
    EXPECT_EQ(view.active_height, 200);
}

// AL bit 7 (or 4F02h's BX bit 15) keeps the display memory: the BIOS gets the bit and
// the hook re-times the mode as without it, so a 15 kHz monitor never gets the BIOS's
// 31 kHz timing and what the program drew before the set stays on the screen.
TEST_F(VgaHook, ASetKeepingTheMemoryIsRetimedAsTheModeWithoutTheBit) {
    struct Case {
        uint16_t ax, bx;    // the call that keeps the memory
        uint8_t plain;      // the same mode without the bit
        uint8_t bios_al;    // what the card's BIOS receives
        uint32_t cell;      // a character or pixel the program wrote before
        uint8_t countdown;  // the Mode X countdown afterwards
    };
    const Case cases[] = {
        {0x0083, 0, 0x03, 0x83, 0xB8000, 0}, {0x0092, 0, 0x12, 0x92, 0xA0000, 0},
        {0x0093, 0, 0x13, 0x93, 0xA0000, 1}, {VbeSetMode, 0x8003, 0x03, 0x83, 0xB8000, 0},
        {VbeSetMode, 0x8012, 0x12, 0x92, 0xA0000, 0}, {VbeSetMode, 0x8013, 0x13, 0x93, 0xA0000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ax << " " << c.bx);
        set_mode(c.plain);
        std::vector<uint8_t> plain_crtc;
        for (uint8_t i = 0; i < 0x19; ++i) plain_crtc.push_back(pc.crtc(i));
        size_t plain_calls = bios_calls.size();
        set_mode(c.plain);
        pc.write8(c.cell, 0x5A);
        block().ModeXCountdown = 3;
        bios_calls.clear();
        int10(c.ax, c.bx);
        ASSERT_EQ(bios_calls.size(), plain_calls);
        EXPECT_EQ(bios_calls[0].in.AX, c.bios_al);
        std::vector<uint8_t> kept_crtc;
        for (uint8_t i = 0; i < 0x19; ++i) kept_crtc.push_back(pc.crtc(i));
        EXPECT_EQ(kept_crtc, plain_crtc);
        EXPECT_NEAR(pc.monitor().hfreq_hz, 15780, 40);
        EXPECT_EQ(pc.read8(c.cell), 0x5A);
        EXPECT_EQ(block().ModeXCountdown, c.countdown);
    }
}

TEST_F(VgaHook, SwitchedOffTheHookLeavesEveryModeToTheBios) {
    options().VgaHookEnabled = 0;
    for (uint8_t mode : {0x00, 0x03, 0x04, 0x12, 0x13}) {
        set_mode(mode);
        expect_bios_alone(mode);
    }
    EXPECT_EQ(block().ModeXCountdown, 0);
    EXPECT_GT(pc.monitor().hfreq_hz, 30000);
}

sim::PcConfig dbcs_pc() {
    sim::PcConfig config;
    config.dbcs = true;
    return config;
}

class DbcsHook : public VgaHook {
protected:
    DbcsHook() : VgaHook(dbcs_pc()) {}

    void expect_dbcs_picture() {
        EXPECT_EQ(bios_calls.size(), 1u);
        EXPECT_EQ(character_height(), 1);
        sim::MonitorView view = pc.monitor();
        EXPECT_EQ(view.htotal, 864);
        EXPECT_EQ(view.active_height, 238);
    }
    void expect_plain_text() {
        EXPECT_EQ(bios_calls.size(), 2u);
        EXPECT_EQ(character_height(), 8);
        EXPECT_EQ(pc.monitor().htotal, 896);
    }
};

TEST_F(DbcsHook, TextMode3BecomesThe640x476PictureOnlyWhenAsked) {
    ASSERT_EQ(state().DbcsQueryStatus, 0);
    set_mode(0x03);
    expect_plain_text();
    options().DbcsTextMode = 1;
    set_mode(0x03);
    expect_dbcs_picture();
    // Only mode 3 has the variant.
    set_mode(0x02);
    expect_plain_text();
}

TEST_F(DbcsHook, NoTableOrAFailedQueryMeansNoDbcsSystem) {
    options().DbcsTextMode = 1;
    FarAddress table = state().DbcsLeadTable;
    state().DbcsQueryStatus = 1;
    set_mode(0x03);
    expect_plain_text();

    state().DbcsQueryStatus = 0;
    state().DbcsLeadTable = FarAddress{0, 0};
    pc.write16(0, 0x8181);  // whatever lies at 0:0 is no lead-byte table
    set_mode(0x03);
    expect_plain_text();

    state().DbcsLeadTable = table;
    pc.write16(far_linear(table), 0);
    set_mode(0x03);
    expect_plain_text();
}

TEST_F(VgaHook, OnASystemWithoutLeadBytesTheVariantIsPlainText) {
    options().DbcsTextMode = 1;
    set_mode(0x03);
    EXPECT_EQ(bios_calls.size(), 2u);
    EXPECT_EQ(character_height(), 8);
}

}  // namespace
