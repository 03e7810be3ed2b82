// The card's INT 10h handler at C000:xxxx: the standard mode set, the teletype
// output, the current mode, the ROM 8x8 font, the text font loads that set the rows
// (platform/sim/bios_fonts.h), and VBE functions 4F00h to 4F03h, 4F05h, 4F09h and
// 4F0Ah. The mode set returns in AL the VGA BIOS's byte for the
// mode's kind; VBE answers 0x004F on success and 0x014F for a mode it does not have
// or whose picture does not fit its video memory, and reports failure in the carry
// flag too, as some BIOSes do with RETF 2. Without a VESA BIOS, AH=4Fh leaves AX
// unchanged. Other calls return the registers as they came. The BIOS programs the
// register models directly, so the port log holds only the program's own accesses.
#include "hw/video_bios.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/bios_fonts.h"
#include "platform/sim/bios_teletype.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/rom_font.h"
#include "platform/sim/vbe_blocks.h"
#include "platform/sim/vbe_drawing.h"
#include "platform/sim/vesa_mode_set.h"
#include "platform/sim/vga_mode_set.h"

namespace sim {
namespace {

constexpr uint8_t GetMode = 0x0F;
constexpr uint8_t VbeFunctions = 0x4F;
constexpr uint8_t Font8x8Height = 8;
constexpr uint8_t PostVideoMode = 0x03;
constexpr uint8_t RomSignature[] = {0x55, 0xAA, 0x40};  // 32 KB option ROM
// What AL holds after a mode set: 30h for the text and CGA modes, 3Fh for the CGA's
// 640x200 mode, 20h for every other number.
constexpr uint8_t ModeSetText = 0x30;
constexpr uint8_t ModeSetCga640 = 0x3F;
constexpr uint8_t ModeSetGraphics = 0x20;
constexpr uint8_t LastTextOrCgaMode = 0x07;
constexpr uint8_t Cga640Mode = 0x06;

uint8_t mode_set_result(uint8_t mode) {
    if (mode == Cga640Mode) return ModeSetCga640;
    return mode <= LastTextOrCgaMode ? ModeSetText : ModeSetGraphics;
}

// AH = columns, AL = mode, BH = active page, from the BIOS data area.
void report_mode(Pc& pc, RegisterFrame& regs) {
    regs.AH = pc.read8(BdaColumns);
    regs.AL = pc.read8(BdaVideoMode);
    regs.BH = pc.read8(BdaActivePage);
}

// 1024x768 at 16 bits per pixel needs 1.5 MB: a 1 MB card cannot show it.
bool fits_video_memory(const Pc& pc, const VesaMode& mode) {
    uint32_t picture = uint32_t(vesa_bytes_per_line(mode)) * mode.height;
    return picture <= pc.video_memory_size();
}

uint16_t vbe_call(Pc& pc, RegisterFrame& regs) {
    FarAddress buffer{regs.DI, regs.ES};
    switch (regs.AX) {
    case VbeControllerInfo: bios_write_controller_info(pc, buffer); return VbeSuccess;
    case VbeModeInfo: {
        const VesaMode* mode = find_vesa_mode(regs.CX & VbeModeNumberMask);
        if (mode == nullptr) return VbeFailure;
        bios_write_mode_info(pc, *mode, buffer);
        return VbeSuccess;
    }
    case VbeSetMode: {
        uint16_t request = regs.BX;
        uint16_t number = request & VbeModeNumberMask;
        if (number < VbeFirstMode) {
            if (!bios_set_vga_mode(pc, uint8_t(number), !(request & VbeKeepMemory)))
                return VbeFailure;
        } else {
            const VesaMode* mode = find_vesa_mode(number);
            if (mode == nullptr || !fits_video_memory(pc, *mode)) return VbeFailure;
            bios_set_vesa_mode(pc, *mode, !(request & VbeKeepMemory));
        }
        pc.impl().vbe_mode = uint16_t(request & (VbeModeNumberMask | VbeLinearFrameBuffer));
        return VbeSuccess;
    }
    // The mode last set, by either function, with the linear frame buffer bit of a VBE set.
    case VbeCurrentMode: regs.BX = pc.impl().vbe_mode; return VbeSuccess;
    case VbeWindowControl: return bios_window_control(pc, regs);
    case VbePaletteData: return bios_palette_data(pc, regs);
    case VbePmInterface: return bios_pm_interface(regs);
    default: return VbeFailure;
    }
}

void video_bios(Pc& pc, RegisterFrame& regs, uint16_t& flags) {
    uint16_t ax = regs.AX;
    if (regs.AH == VideoModeSet) {
        uint8_t mode = uint8_t(ax & VideoModeNumberMask);
        bios_set_vga_mode(pc, mode, !(ax & VideoModeKeepMemory));
        pc.impl().vbe_mode = mode;
        regs.AL = mode_set_result(mode);
    } else if (regs.AH == VideoTeletype) {
        bios_teletype(pc, regs.AL);
    } else if (regs.AH == GetMode) {
        report_mode(pc, regs);
    } else if (ax == VideoLoadRomFont8x8) {
        // Loads the character patterns only: the CRTC's character height and the
        // BIOS's row count stay as they are (AX=1112h would recalculate them).
        uint8_t block = regs.BL & FontBlockMask;
        load_font(pc.impl().video_memory, block, Font8x8Height);
        pc.impl().font_height[block] = Font8x8Height;
    } else if (bios_load_text_font(pc, regs)) {
    } else if (regs.AH == VbeFunctions && pc.config().vesa_bios) {
        uint16_t status = vbe_call(pc, regs);
        regs.AX = status;
        flags = uint16_t(status == VbeSuccess ? flags & ~FlagCarry : flags | FlagCarry);
    }
}

}  // namespace

void install_video_bios(Pc& pc) {
    uint32_t rom = uint32_t(VideoBiosSegment) << 4;
    for (size_t i = 0; i < sizeof RomSignature; ++i) pc.write8(uint32_t(rom + i), RomSignature[i]);
    write_video_rom_data(pc);
    pc.install_handler(VideoBiosEntry, [&pc](RegisterFrame& regs, uint16_t& flags) {
        video_bios(pc, regs, flags);
    });
    pc.set_vector(VideoVector, VideoBiosEntry);
    bios_set_vga_mode(pc, PostVideoMode, true);
    pc.impl().vbe_mode = PostVideoMode;
}

uint8_t Pc::loaded_font_height(uint8_t block) const {
    return impl_->font_height[block & FontBlockMask];
}

}  // namespace sim
