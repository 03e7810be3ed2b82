// VBE 4F00h and 4F01h: the card's answers with the service's own modes and memory size.
#include "resident_fixture.h"
#include <cstring>

namespace {

class VbeInfo : public ResidentFixture {
protected:
    FarAddress mode_list_pointer() {
        return FarAddress{buffer16(offsetof(VbeInfoBlock, VideoModePtr)),
                          buffer16(offsetof(VbeInfoBlock, VideoModePtr) + 2)};
    }

    std::vector<uint16_t> listed_modes() {
        std::vector<uint16_t> modes;
        FarAddress at = mode_list_pointer();
        for (int i = 0; i < 64; ++i) {
            uint16_t m = pc.read16(far_linear(at) + 2 * i);
            modes.push_back(m);
            if (m == NoMode) break;
        }
        return modes;
    }

    void fill_program_buffer(uint8_t value) {
        std::memset(pc.memory() + far_linear(ProgramBuffer), value, 512);
    }
};

std::vector<uint16_t> added_modes() {
    std::vector<uint16_t> modes;
    for (uint16_t m = 0x122; m <= 0x131; ++m) modes.push_back(m);
    return modes;
}

TEST_F(VbeInfo, ControllerInfoListsTheTableAndTheConfiguredMemory) {
    block().Display.VideoMemoryBytes = 8u * 1024 * 1024;
    RegisterFrame regs = int10_with_buffer(VbeControllerInfo);
    EXPECT_EQ(regs.AX, VbeSuccess);
    EXPECT_EQ(buffer8(0), 'V');
    EXPECT_EQ(buffer16(offsetof(VbeInfoBlock, TotalMemory)), 128);
    std::vector<uint16_t> expected{0x105, 0x117};
    for (uint16_t m : added_modes()) expected.push_back(m);
    expected.push_back(NoMode);
    EXPECT_EQ(listed_modes(), expected);
    EXPECT_EQ(far_linear(mode_list_pointer()), far_linear(far_address_of(state().ModeNumberList)));
}

TEST_F(VbeInfo, TheListStaysAtOneAddressAndFollowsTheOriginalModesOption) {
    int10_with_buffer(VbeControllerInfo);
    FarAddress first = mode_list_pointer();
    options().OriginalVesa1024x768 = 0;
    int10_with_buffer(VbeControllerInfo);
    EXPECT_EQ(far_linear(mode_list_pointer()), far_linear(first));
    std::vector<uint16_t> expected = added_modes();
    expected.push_back(NoMode);
    EXPECT_EQ(listed_modes(), expected);
}

TEST_F(VbeInfo, WithTheServiceOffTheCardsOwnBlockArrives) {
    fill_program_buffer(0xAA);
    bios_with_buffer(VbeControllerInfo);
    std::vector<uint8_t> card = program_buffer(512);

    options().Enabled = 0;
    block().Display.VideoMemoryBytes = 1u << 20;
    fill_program_buffer(0xAA);
    int10_with_buffer(VbeControllerInfo);
    EXPECT_EQ(program_buffer(512), card);
}

TEST_F(VbeInfo, ModeInfoOfAnAddedModeIgnoresTheHighBitsOfCx) {
    RegisterFrame regs = int10_with_buffer(VbeModeInfo, 0xC122);
    EXPECT_EQ(regs.AX, VbeSuccess);
    EXPECT_EQ(regs.CX, 0xC122);
    EXPECT_EQ(regs.ES, ProgramBuffer.Segment);
    EXPECT_EQ(regs.DI, ProgramBuffer.Offset);
    EXPECT_EQ(buffer16(offsetof(ModeInfoBlock, XResolution)), 640);
    EXPECT_EQ(buffer16(offsetof(ModeInfoBlock, YResolution)), 200);
    EXPECT_EQ(buffer8(offsetof(ModeInfoBlock, BitsPerPixel)), 8);
    EXPECT_EQ(buffer16(offsetof(ModeInfoBlock, BytesPerScanLine)), 640);
    EXPECT_EQ(program_buffer(sizeof(ModeInfoBlock)),
              std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&state().ModeInfoBuffer),
                                   reinterpret_cast<const uint8_t*>(&state().ModeInfoBuffer + 1)));
}

TEST_F(VbeInfo, ModeInfoOfACardModeOutsideTheTableFailsWithoutAskingTheCard) {
    chain_to_recorder();
    fill_program_buffer(0xAA);
    RegisterFrame regs = int10_with_buffer(VbeModeInfo, 0x101);
    EXPECT_EQ(regs.AX, VbeFailure);
    EXPECT_TRUE(chained.empty());
    EXPECT_EQ(program_buffer(sizeof(ModeInfoBlock)),
              std::vector<uint8_t>(sizeof(ModeInfoBlock), 0xAA));
}

// A buffer that runs past the end of its segment goes on at the segment's start, as
// real-mode offsets wrap: the card's block, the service's fields in it and the mode
// information copied out all land there, and nothing past the segment changes.
TEST_F(VbeInfo, ABufferRunningPastItsSegmentsEndWrapsToItsStart) {
    constexpr uint16_t Segment = 0x8000, Offset = 0xFFF0;
    const uint32_t base = uint32_t(Segment) << 4, next_segment = base + 0x10000;
    auto word_at = [&](uint16_t field) {
        return uint16_t(pc.read8(base + uint16_t(Offset + field)) |
                        pc.read8(base + uint16_t(Offset + field + 1)) << 8);
    };
    struct Case {
        uint16_t ax, cx;
    };
    for (const Case& c : {Case{VbeControllerInfo, 0}, Case{VbeModeInfo, 0x122}}) {
        SCOPED_TRACE(c.ax);
        std::memset(pc.memory() + base, 0, 0x20000);
        RegisterFrame regs = pc.int10_with_buffer(FarAddress{Offset, Segment}, c.ax, 0, c.cx);
        EXPECT_EQ(regs.AX, VbeSuccess);
        if (c.ax == VbeControllerInfo) {
            EXPECT_EQ(pc.read8(base + Offset), 'V');
            EXPECT_EQ(word_at(offsetof(VbeInfoBlock, TotalMemory)), SixteenMegabytes >> 16);
            FarAddress list{word_at(offsetof(VbeInfoBlock, VideoModePtr)),
                            word_at(offsetof(VbeInfoBlock, VideoModePtr) + 2)};
            EXPECT_EQ(far_linear(list), far_linear(far_address_of(state().ModeNumberList)));
        } else {
            EXPECT_EQ(word_at(offsetof(ModeInfoBlock, XResolution)), 640);
            EXPECT_EQ(word_at(offsetof(ModeInfoBlock, YResolution)), 200);
        }
        for (uint32_t a = next_segment; a < next_segment + 0x200; ++a)
            ASSERT_EQ(pc.read8(a), 0) << std::hex << a;
    }
}

}  // namespace
