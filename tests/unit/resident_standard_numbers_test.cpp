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
    // The numbers 4F00h lists, up to its terminator, read as a program reads them after
    // asking 4F01h about one of them, which fills the service's mode information buffer.
    std::vector<uint16_t> listed_modes() {
        RegisterFrame regs = int10_with_buffer(VbeControllerInfo);
        EXPECT_EQ(regs.AX, VbeSuccess);
        uint32_t at = far_linear(FarAddress{buffer16(offsetof(VbeInfoBlock, VideoModePtr)),
                                            buffer16(offsetof(VbeInfoBlock, VideoModePtr) + 2)});
        EXPECT_EQ(mode_info(0x122).ax, VbeSuccess);
        std::vector<uint16_t> modes;
        for (uint16_t m = 0; modes.size() <= ModeTableSlots + StandardModeCount; at += 2) {
            m = pc.read16(at);
            if (m == NoMode) break;
            modes.push_back(m);
        }
        return modes;
    }
};

std::vector<uint16_t> mode_range(uint16_t first, uint16_t last) {
    std::vector<uint16_t> modes;
    for (uint16_t m = first; m <= last; ++m) modes.push_back(m);
    return modes;
}

std::vector<uint16_t> joined(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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

namespace {

// A library that offers only the numbers it finds in the list (Free Pascal's Graph
// unit, for one) finds each standard number that has an added mode after the table's
// own, once; without the option the list is the table's.
TEST_F(StandardNumbers, TheListHoldsTheNumbersThatStandForAnAddedMode) {
    const std::vector<uint16_t> originals{0x105, 0x117};
    options().OriginalVesa1024x768 = 0;
    EXPECT_EQ(listed_modes(), mode_range(0x122, 0x131));
    run({"-n"});
    EXPECT_EQ(listed_modes(), joined(mode_range(0x122, 0x131), {0x101, 0x10E, 0x111}));
    // 1024x768 user timings: 105h and 117h are theirs without -o, the card's with it.
    run({"-#", "1344", "1024", "1024", "1048", "1184", "1328", "806", "768", "768", "771", "777",
         "805", "1", "1", "0", "0", "0", "65000000", "48363", "6000"});
    EXPECT_EQ(listed_modes(),
              joined(mode_range(0x122, 0x133), {0x101, 0x105, 0x10E, 0x111, 0x117}));
    run({"-o"});
    EXPECT_EQ(listed_modes(),
              joined(joined(originals, mode_range(0x122, 0x133)), {0x101, 0x10E, 0x111}));
}

// Fifty-six modes and every standard number fit the list with its terminator.
TEST_F(StandardNumbers, AFullTableKeepsTheStandardNumbersAndTheTerminator) {
    run({"-n"});
    ModeEntry size{};
    size.Height = 100;
    for (size.Width = 100; mode_table_add(size) != 0; ++size.Width) {
    }
    std::vector<uint16_t> listed = listed_modes();
    ASSERT_EQ(listed.size(), 56u + 3u);
    EXPECT_EQ(listed[55], 0x157);
    EXPECT_EQ(std::vector<uint16_t>(listed.begin() + 56, listed.end()),
              (std::vector<uint16_t>{0x101, 0x10E, 0x111}));
}

}  // namespace
