#include "platform/sim/bios_fonts.h"
#include "hw/vga_ports.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/rom_font.h"

namespace sim {
namespace {

constexpr uint8_t UserFont = 0x10;
constexpr uint8_t Rom8x14 = 0x11;
constexpr uint8_t Rom8x8 = 0x12;
constexpr uint8_t Rom8x16 = 0x14;
constexpr uint8_t CharacterHeightMask = 0x1F;

uint8_t rom_height(uint8_t function) {
    switch (function) {
    case Rom8x14: return 14;
    case Rom8x8: return 8;
    case Rom8x16: return 16;
    default: return 0;
    }
}

}  // namespace

bool bios_load_text_font(Pc& pc, const RegisterFrame& regs) {
    uint8_t function = regs.AL;
    uint8_t block = regs.BL & FontBlockMask;
    uint8_t height;
    VideoMemory& memory = pc.impl().video_memory;
    if (function == UserFont) {
        height = regs.BH;
        uint32_t table = far_linear(FarAddress{regs.BP, regs.ES});
        for (uint32_t c = 0; c < regs.CX; ++c)
            for (uint32_t line = 0; line < GlyphSlotBytes; ++line)
                plane_byte(memory, FontPlane,
                           font_block_offset(block) + ((regs.DX + c) % FontCharacters) * GlyphSlotBytes +
                               line) = line < height ? pc.read8(table + c * height + line) : 0;
    } else {
        height = rom_height(function);
        if (height == 0) return false;
        load_font(memory, block, height);
    }
    if (height == 0) return true;
    pc.impl().font_height[block] = height;
    pc.set_crtc(CrtcMaxScanLine,
                uint8_t((pc.crtc(CrtcMaxScanLine) & ~CharacterHeightMask) | ((height - 1) & CharacterHeightMask)));
    pc.set_crtc(CrtcCursorStart, uint8_t(height == 8 ? 6 : height - 4));
    pc.set_crtc(CrtcCursorEnd, uint8_t(height == 8 ? 7 : height - 3));
    pc.write16(BdaCharHeight, height);
    uint16_t rows = uint16_t(displayed_lines(pc.impl().vga) / height);
    pc.write8(BdaRows, uint8_t(rows - 1));
    pc.write16(BdaPageSize, uint16_t(rows * pc.read16(BdaColumns) * 2));
    return true;
}

}  // namespace sim
