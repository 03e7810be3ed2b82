// The window at A0000h follows the graphics controller's memory map select (register
// 06h bits 2-3: A0000h for 128 KB or for 64 KB, B0000h, B8000h). In the chain-4 view
// (sequencer register 04h bit 3) four consecutive CPU bytes are the four planes of one
// VGA address, which the card keeps side by side in its frame buffer, so the window
// is the frame buffer byte for byte; the card's linear view gives the same for its
// VESA modes. Either way vgaInit1 moves the window through the frame buffer in banks.
#include "platform/sim/video_memory.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/card_model.h"
#include "platform/sim/card_bits.h"
#include "platform/sim/vga_model.h"

namespace sim {
namespace {

constexpr uint8_t GraphicsMiscIndex = 0x06;
constexpr uint8_t MemoryMapShift = 2;
constexpr uint8_t MemoryMapMask = 0x03;
constexpr uint8_t SeqMemoryModeIndex = 0x04;
constexpr uint8_t SeqChain4 = 0x08;

struct Window {
    uint32_t base;
    uint32_t size;
};
// By memory map select.
constexpr Window Windows[] = {{0xA0000, 0x20000}, {0xA0000, 0x10000}, {0xB0000, 0x8000}, {0xB8000, 0x8000}};

}  // namespace

VideoMemory make_video_memory(uint32_t size)
{
    VideoMemory memory;
    memory.size = size;
    memory.bytes.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
    return memory;
}

bool window_offset(const VgaRegisters& vga, const CardRegisters& card, uint32_t linear, bool write,
                   uint32_t& offset)
{
    const Window& window = Windows[(vga.graphics[GraphicsMiscIndex] >> MemoryMapShift) & MemoryMapMask];
    if (linear < window.base || linear - window.base >= window.size)
        return false;
    uint32_t init1 = card_read32(card, VgaInit1);
    bool byte_view = (vga.seq[SeqMemoryModeIndex] & SeqChain4) || (init1 & VgaInit1Linear);
    if (!byte_view)
        return false;
    uint32_t bank = (write ? init1 : init1 >> ReadBankShift) & WriteBankMask;
    offset = bank * BankBytes + (linear - window.base);
    return true;
}

uint32_t desktop_line_offset(const CardRegisters& card, uint32_t line)
{
    uint32_t start = card_read32(card, VidDesktopStartAddr) & DisplayStartMask;
    uint32_t stride = card_read32(card, VidDesktopOverlayStride) & DesktopStrideMask;
    return start + line * stride;
}

}  // namespace sim
