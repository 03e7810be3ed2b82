// VBE 1.2's standard mode numbers, which programs of that time set without reading the
// mode list: refused by default, answered and set as the added mode of the same size
// and colour layout while -n is on.
#include "resident_fixture.h"

namespace {

class StandardNumbers : public ResidentFixture {
protected:
    struct Info {
        uint16_t ax;
        uint16_t width, height;
        uint8_t bpp;
    };
    Info mode_info(uint16_t mode) {
        RegisterFrame regs = int10_with_buffer(VbeModeInfo, mode);
        return {regs.AX, buffer16(offsetof(ModeInfoBlock, XResolution)),
                buffer16(offsetof(ModeInfoBlock, YResolution)),
                buffer8(offsetof(ModeInfoBlock, BitsPerPixel))};
    }
};

struct StandardCase {
    uint16_t number;
    uint16_t stand_in;  // NoMode: refused
    uint16_t width, height;
    uint8_t bpp;
};

// The built-in table: 640x480 (interlaced) and 320x200 at both depths, no 640x400,
// 800x600 or 1280x1024; its 16-bit modes are 5:6:5, none 1:5:5:5.
const StandardCase StandardCases[] = {
    {0x101, 0x12A, 640, 480, 8},   {0x111, 0x12B, 640, 480, 16}, {0x10E, 0x127, 320, 200, 16},
    {0x100, NoMode, 0, 0, 0},      {0x103, NoMode, 0, 0, 0},     {0x107, NoMode, 0, 0, 0},
    {0x10D, NoMode, 0, 0, 0},      {0x110, NoMode, 0, 0, 0},     {0x112, NoMode, 0, 0, 0},
    {0x102, NoMode, 0, 0, 0},      {0x108, NoMode, 0, 0, 0},     {0x11B, NoMode, 0, 0, 0},
};

TEST_F(StandardNumbers, OffByDefaultEveryStandardNumberIsRefused) {
    EXPECT_EQ(options().StandardVbeNumbers, 0);
    chain_to_recorder();
    for (const StandardCase& c : StandardCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.number);
        EXPECT_EQ(mode_info(c.number).ax, VbeFailure);
        EXPECT_EQ(int10(VbeSetMode, uint16_t(0x4000 | c.number)).AX, VbeFailure);
    }
    EXPECT_TRUE(chained.empty());
}

TEST_F(StandardNumbers, WithTheOptionANumberIsTheAddedModeOfItsSizeAndLayout) {
    run({"-n"});
    ASSERT_EQ(options().StandardVbeNumbers, 1);
    for (const StandardCase& c : StandardCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.number);
        Info info = mode_info(c.number);
        RegisterFrame set = int10(VbeSetMode, uint16_t(0x4000 | c.number));
        if (c.stand_in == NoMode) {
            EXPECT_EQ(info.ax, VbeFailure);
            EXPECT_EQ(set.AX, VbeFailure);
            continue;
        }
        EXPECT_EQ(info.ax, VbeSuccess);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.bpp, c.bpp);
        Info added = mode_info(c.stand_in);
        EXPECT_EQ(added.width, info.width);
        EXPECT_EQ(added.bpp, info.bpp);
        ASSERT_EQ(set.AX, VbeSuccess);
        sim::MonitorView view = pc.monitor();
        EXPECT_LT(view.hfreq_hz, 20000);
        EXPECT_EQ(view.active_width, c.width);
        EXPECT_EQ(display().BitsPerPixel, c.bpp);
        // A program that saves the mode gets the number it set.
        EXPECT_EQ(int10(VbeCurrentMode).BX, 0x4000 | c.number);
    }
}

// A user timing gives a standard number a mode where the built-in table has none; the
// card's own 1024x768 modes keep their numbers while -o offers them and are refused
// without it, as no added mode has that size.
TEST_F(StandardNumbers, UserTimingsAndTheOriginalEntriesTakePart) {
    run({"-n", "-#", "800", "640", "640", "656", "752", "800", "449", "400", "412", "414", "416",
         "448", "1", "1", "0", "0", "0", "25175000", "31469", "7007"});
    ASSERT_EQ(block().Modes.Slot[18].ModeNumber, 0x132);
    Info info = mode_info(0x100);
    EXPECT_EQ(info.ax, VbeSuccess);
    EXPECT_EQ(info.height, 400);
    ASSERT_EQ(int10(VbeSetMode, 0x100).AX, VbeSuccess);
    EXPECT_EQ(pc.monitor().active_height, 400);
    EXPECT_NEAR(pc.monitor().hfreq_hz, 31469, 40);
    EXPECT_EQ(int10(VbeCurrentMode).BX, 0x100);

    ASSERT_EQ(int10(VbeSetMode, 0x105).AX, VbeSuccess);
    EXPECT_EQ(pc.monitor().active_width, 1024);
    run({"-o"});
    EXPECT_EQ(int10(VbeSetMode, 0x105).AX, VbeFailure);
    EXPECT_EQ(mode_info(0x117).ax, VbeFailure);
}

}  // namespace
