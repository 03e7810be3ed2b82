// Looking a mode up: the card BIOS's answer for the real mode, patched for an added mode.
#include "resident_fixture.h"
#include <algorithm>
#include <cstring>

namespace {

class ModeLookup : public ResidentFixture {
protected:
    const ModeInfoBlock& info() { return state().ModeInfoBuffer; }
    const uint8_t* info_bytes() { return reinterpret_cast<const uint8_t*>(&info()); }

    // What the card's BIOS itself answers for a mode.
    std::vector<uint8_t> bios_mode_info(uint16_t mode) {
        bios_with_buffer(VbeModeInfo, mode);
        return program_buffer(sizeof(ModeInfoBlock));
    }

    uint16_t lookup(uint16_t mode) {
        RegisterFrame frame{};
        return lookup_mode(mode, frame);
    }
};

TEST_F(ModeLookup, AnAddedModeIsTheRealModesInformationWithItsOwnGeometry) {
    std::vector<uint8_t> bios = bios_mode_info(0x111);
    ASSERT_EQ(lookup(0x12B), 0x111);
    EXPECT_EQ(info().BytesPerScanLine, 1280);
    EXPECT_EQ(info().XResolution, 640);
    EXPECT_EQ(info().YResolution, 480);
    EXPECT_EQ(info().BitsPerPixel, 16);
    EXPECT_EQ(info().NumberOfImagePages, 26);  // 16 MB / 1280 / 480 - 1
    EXPECT_EQ(info().LinBytesPerScanLine, 1280);
    EXPECT_EQ(info().BnkNumberOfPages, 26);
    EXPECT_EQ(info().LinNumberOfPages, 26);
    const uint16_t patched[] = {16, 17, 18, 19, 20, 21, 25, 29, 50, 51, 52, 53};
    for (uint16_t i = 0; i < sizeof(ModeInfoBlock); ++i)
        if (std::find(std::begin(patched), std::end(patched), i) == std::end(patched)) {
            ASSERT_EQ(info_bytes()[i], bios[i]) << "byte " << i;
        }
}

TEST_F(ModeLookup, ImagePagesBeyondTheFirstAreCappedAt63AndNeverNegative) {
    struct Case {
        uint16_t mode;
        uint32_t memory;
        uint8_t pages;
    };
    const Case cases[] = {
        {0x12B, SixteenMegabytes, 26},
        {0x126, SixteenMegabytes, 63},
        {0x122, 1048576, 7},
        {0x12B, 1048576, 0},
        {0x12B, 1000, 0},
        {0x12B, 0, 0},
    };
    for (const Case& c : cases) {
        block().Display.VideoMemoryBytes = c.memory;
        ASSERT_NE(lookup(c.mode), NoMode);
        EXPECT_EQ(info().NumberOfImagePages, c.pages) << std::hex << c.mode << " " << c.memory;
    }
}

// The VBE 3.0 fields follow what 4F02h programs for every added mode, also where the
// real mode's line is longer (the 320-pixel modes sit on the card's 640x480 modes).
TEST_F(ModeLookup, TheVbe3FieldsOfAnAddedModeAreItsOwnGeometry) {
    struct Case {
        uint16_t mode;
        uint16_t bytes;
        uint8_t pages;
    };
    const Case cases[] = {{0x126, 320, 63}, {0x127, 640, 63}, {0x12B, 1280, 26}, {0x131, 512, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(lookup(c.mode), NoMode);
        EXPECT_EQ(info().BytesPerScanLine, c.bytes);
        EXPECT_EQ(info().LinBytesPerScanLine, c.bytes);
        EXPECT_EQ(info().BnkNumberOfPages, c.pages);
        EXPECT_EQ(info().LinNumberOfPages, c.pages);
    }
}

// A width that is not a multiple of 8 gets lines of whole 8-pixel characters, in the
// mode information and on the card alike.
TEST_F(ModeLookup, ALineOfAnOddWidthIsAsLongIn4F01hAsOnTheCard) {
    ModeEntry entry{};
    entry.Width = 100;
    entry.Height = 100;
    ASSERT_EQ(mode_table_add(entry), 1);
    for (uint16_t mode : {0x132, 0x133}) {
        SCOPED_TRACE(mode);
        ASSERT_NE(lookup(mode), NoMode);
        uint16_t bytes = info().BytesPerScanLine;
        EXPECT_EQ(bytes, mode == 0x132 ? 104 : 208);
        EXPECT_EQ(info().LinBytesPerScanLine, bytes);
        EXPECT_EQ(int10(0x4F02, mode).AX, 0x004F);
        EXPECT_EQ(pc.card_reg(0xE8), bytes);
        EXPECT_EQ(display().BytesPerScanLine, bytes);
    }
}

TEST_F(ModeLookup, OriginalModesAreOfferedOnlyWithTheirOptionAndPassUnpatched) {
    chain_to_recorder();
    options().OriginalVesa1024x768 = 0;
    EXPECT_EQ(lookup(0x105), NoMode);
    EXPECT_EQ(lookup(0x117), NoMode);
    EXPECT_TRUE(chained.empty());

    chain_video(*copy, pc.bios_video_handler());
    options().OriginalVesa1024x768 = 1;
    std::vector<uint8_t> bios = bios_mode_info(0x105);
    EXPECT_EQ(lookup(0x105), 0x105);
    EXPECT_EQ(std::vector<uint8_t>(info_bytes(), info_bytes() + sizeof(ModeInfoBlock)), bios);
}

TEST_F(ModeLookup, NumbersOutsideTheTableAreNotOfferedAndNotAskedFor) {
    chain_to_recorder();
    EXPECT_EQ(lookup(0x101), NoMode);
    EXPECT_EQ(lookup(0x132), NoMode);
    EXPECT_EQ(lookup(0x1FF), NoMode);
    EXPECT_TRUE(chained.empty());
}

TEST_F(ModeLookup, AUserEntryWithoutAPictureSizeIsNotOffered) {
    ModeEntry entry{};
    entry.Height = 100;
    ASSERT_EQ(mode_table_add(entry), 1);
    entry.Width = 100;
    entry.Height = 0;
    ASSERT_EQ(mode_table_add(entry), 1);
    chain_to_recorder();
    for (uint16_t mode = 0x132; mode <= 0x135; ++mode)
        EXPECT_EQ(lookup(mode), NoMode) << std::hex << mode;
    EXPECT_TRUE(chained.empty());
}

TEST_F(ModeLookup, TheQueryGoesThroughTheCallersFrameAndGivesBackItsRequestRegisters) {
    chain_to_recorder();
    RegisterFrame frame =
        frame_of_words({0xB0B0, 0xD1D1, 0x5151, 0xDDDD, 0xEEEE, 0x0D0D, 0x0C0C, 0x0B0B, 0x4F01});
    ASSERT_EQ(lookup_mode(0x122, frame), 0x101);
    ASSERT_EQ(chained.size(), 1u);
    const RegisterFrame& asked = chained[0];
    FarAddress buffer = far_address_of(&state().ModeInfoBuffer);
    EXPECT_EQ(asked.AX, 0x4F01);
    EXPECT_EQ(asked.CX, 0x101);
    EXPECT_EQ(asked.ES, buffer.Segment);
    EXPECT_EQ(asked.DI, buffer.Offset);
    EXPECT_EQ(asked.BX, 0x0B0B);
    EXPECT_EQ(asked.DS, 0xDDDD);
    EXPECT_EQ(asked.BP, 0xB0B0);
    // The request registers are the caller's again; the rest is what the BIOS left.
    EXPECT_EQ(frame.AX, 0x4F01);
    EXPECT_EQ(frame.CX, 0x0C0C);
    EXPECT_EQ(frame.ES, 0xEEEE);
    EXPECT_EQ(frame.DI, 0xD1D1);
    EXPECT_EQ(frame.BX, chain_answer.BX);
    EXPECT_EQ(frame.DX, chain_answer.DX);
    EXPECT_EQ(frame.SI, chain_answer.SI);
    EXPECT_EQ(frame.DS, chain_answer.DS);
    EXPECT_EQ(frame.BP, chain_answer.BP);
}

// A card BIOS before VBE 3.0 leaves the VBE 3.0 fields 0, and so do they stay: the
// buffer is cleared before the BIOS fills it, so nothing an earlier answer left there
// is taken for them.
class ModeLookupVbe2 : public ResidentFixture {
protected:
    static sim::PcConfig vbe2() {
        sim::PcConfig config;
        config.vbe_version = 0x0200;
        return config;
    }
    ModeLookupVbe2() : ResidentFixture(vbe2()) {}
};

TEST_F(ModeLookupVbe2, TheVbe3FieldsStayAsTheBiosLeftThem) {
    ModeInfoBlock& buffer = state().ModeInfoBuffer;
    buffer.LinBytesPerScanLine = 0x5555;
    buffer.LinNumberOfPages = 0x55;
    RegisterFrame frame{};
    ASSERT_EQ(lookup_mode(0x126, frame), 0x101);
    EXPECT_EQ(buffer.BytesPerScanLine, 320);
    EXPECT_EQ(buffer.LinBytesPerScanLine, 0);
    EXPECT_EQ(buffer.BnkNumberOfPages, 0);
    EXPECT_EQ(buffer.LinNumberOfPages, 0);
}

}  // namespace
