// The window at A0000h follows the graphics controller's memory map select (register
// 06h bits 2-3: A0000h for 128 KB or for 64 KB, B0000h, B8000h). In the chain-4 view
// (sequencer register 04h bit 3) four consecutive CPU bytes are the four planes of one
// VGA address, which the card keeps side by side in its frame buffer, so the window
// is the frame buffer byte for byte; the card's linear view (vgaInit1 bit 20) gives the
// same for its VESA modes. Either way vgaInit1 moves the window through the frame
// buffer in banks. Otherwise the VGA's planes answer: odd/even addressing sends even
// bytes to planes 0 and 2 and odd ones to planes 1 and 3, and every write goes through
// the VGA's write modes (rotation, set/reset, the logical function against the
// latches, the bit mask) into the planes that the map mask enables, while a read loads
// all four latches and returns one plane or the colour compare.
#include "platform/sim/video_memory.h"
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/card_bits.h"
#include "platform/sim/card_model.h"
#include "platform/sim/vga_model.h"

namespace sim {
namespace {

constexpr uint8_t SeqChain4 = 0x08;
constexpr uint8_t SeqSequential = 0x04;  // odd/even addressing off
constexpr uint8_t RotateMask = 0x07;
constexpr uint8_t FunctionShift = 3;
constexpr uint8_t FunctionMask = 0x03;
constexpr uint8_t WriteModeMask = 0x03;
constexpr uint8_t ReadModeCompare = 0x08;
constexpr uint8_t ReadOddEven = 0x10;
constexpr uint8_t MemoryMapShift = 2;
constexpr uint8_t MemoryMapMask = 0x03;
constexpr uint8_t ReadMapMask = 0x03;

enum Function : uint8_t { Replace, And, Or, Xor };

// The memory maps of graphics controller register 6, bits 2-3.
struct MemoryMap {
    uint32_t first, end;
};
constexpr MemoryMap Maps[] = {
    {0xA0000, 0xC0000}, {0xA0000, 0xB0000}, {0xB0000, 0xB8000}, {0xB8000, 0xC0000}};

bool window_offset(const VgaRegisters& vga, uint32_t linear, uint32_t& offset) {
    const MemoryMap& map = Maps[(vga.graphics[GrMisc] >> MemoryMapShift) & MemoryMapMask];
    if (linear < map.first || linear >= map.end) return false;
    offset = linear - map.first;
    return true;
}

// The chain-4 view and the card's linear view show the frame buffer byte for byte.
bool byte_view(const VgaRegisters& vga, const CardRegisters& card) {
    return (vga.seq[SeqMemoryMode] & SeqChain4) || (card_read32(card, VgaInit1) & VgaInit1Linear);
}

uint32_t bank_base(const CardRegisters& card, uint32_t shift) {
    return ((card_read32(card, VgaInit1) >> shift) & WriteBankMask) * BankBytes;
}

uint8_t& frame_byte(VideoMemory& memory, uint32_t address) {
    return memory.bytes.get()[address % memory.size];
}
uint8_t frame_byte(const VideoMemory& memory, uint32_t address) {
    return memory.bytes.get()[address % memory.size];
}

uint8_t rotate_right(uint8_t value, uint8_t count) {
    count &= RotateMask;
    return count ? uint8_t(value >> count | value << (8 - count)) : value;
}

uint8_t apply_function(uint8_t function, uint8_t value, uint8_t latch) {
    switch (function) {
    case And: return uint8_t(value & latch);
    case Or: return uint8_t(value | latch);
    case Xor: return uint8_t(value ^ latch);
    default: return value;
    }
}

uint8_t expand(bool bit) { return bit ? 0xFF : 0x00; }

// The byte that one plane receives from a CPU write, by the write mode.
uint8_t written_byte(const VgaRegisters& vga, const VideoMemory& memory, uint8_t plane,
                     uint8_t value) {
    const uint8_t* gr = vga.graphics;
    uint8_t function = (gr[GrRotate] >> FunctionShift) & FunctionMask;
    uint8_t rotated = rotate_right(value, gr[GrRotate]);
    uint8_t latch = memory.latch[plane];
    uint8_t mask = gr[GrBitMask];
    uint8_t data;
    switch (gr[GrMode] & WriteModeMask) {
    case 0:
        data = (gr[GrEnableSetReset] >> plane & 1) ? expand(gr[GrSetReset] >> plane & 1) : rotated;
        break;
    case 1: return latch;
    case 2: data = expand(value >> plane & 1); break;
    default:  // 3: the rotated CPU byte masks the set/reset colour
        data = expand(gr[GrSetReset] >> plane & 1);
        mask &= rotated;
        break;
    }
    return uint8_t((apply_function(function, data, latch) & mask) | (latch & ~mask));
}

// Plane address and the planes that one CPU access reaches, by the sequencer's addressing.
void decode_planes(const VgaRegisters& vga, uint32_t offset, uint32_t& address, uint8_t& planes) {
    if (!(vga.seq[SeqMemoryMode] & SeqSequential)) {
        planes = (offset & 1) ? 0x0A : 0x05;
        address = offset & ~uint32_t(1);
    } else {
        planes = AllPlanes;
        address = offset;
    }
}

}  // namespace

VideoMemory make_video_memory(uint32_t size) {
    VideoMemory memory;
    memory.size = size;
    memory.bytes.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
    return memory;
}

uint8_t& plane_byte(VideoMemory& memory, uint8_t plane, uint32_t address) {
    return frame_byte(memory, address * VgaPlanes + plane);
}

uint8_t plane_byte(const VideoMemory& memory, uint8_t plane, uint32_t address) {
    return frame_byte(memory, address * VgaPlanes + plane);
}

bool video_window_read(const VgaRegisters& vga, const CardRegisters& card,
                       const VideoMemory& memory, uint32_t linear, uint8_t& value) {
    uint32_t offset;
    if (!window_offset(vga, linear, offset)) return false;
    if (byte_view(vga, card)) {
        value = frame_byte(memory, bank_base(card, ReadBankShift) + offset);
        return true;
    }
    uint32_t address;
    uint8_t planes;
    decode_planes(vga, offset, address, planes);
    for (uint8_t p = 0; p < VgaPlanes; ++p) memory.latch[p] = plane_byte(memory, p, address);
    const uint8_t* gr = vga.graphics;
    if (gr[GrMode] & ReadModeCompare) {
        // Each bit is 1 where the pixel's colour matches the compare colour in the
        // planes that "colour don't care" selects.
        uint8_t match = 0xFF;
        for (uint8_t p = 0; p < VgaPlanes; ++p)
            if (gr[GrColourDontCare] >> p & 1)
                match &= uint8_t(~(memory.latch[p] ^ expand(gr[GrColourCompare] >> p & 1)));
        value = match;
        return true;
    }
    uint8_t plane = gr[GrReadMap] & ReadMapMask;
    if (gr[GrMode] & ReadOddEven) plane = uint8_t((plane & 2) | (offset & 1));
    value = memory.latch[plane];
    return true;
}

void video_window_write(const VgaRegisters& vga, const CardRegisters& card, VideoMemory& memory,
                        uint32_t linear, uint8_t value) {
    uint32_t offset;
    if (!window_offset(vga, linear, offset)) return;
    if (byte_view(vga, card)) {
        frame_byte(memory, bank_base(card, 0) + offset) = value;
        return;
    }
    uint32_t address;
    uint8_t planes;
    decode_planes(vga, offset, address, planes);
    planes &= vga.seq[SeqMapMask];
    for (uint8_t p = 0; p < VgaPlanes; ++p)
        if (planes >> p & 1) plane_byte(memory, p, address) = written_byte(vga, memory, p, value);
}

uint32_t desktop_line_offset(const CardRegisters& card, uint32_t line) {
    uint32_t start = card_read32(card, VidDesktopStartAddr) & DisplayStartMask;
    uint32_t stride = card_read32(card, VidDesktopOverlayStride) & DesktopStrideMask;
    return start + line * stride;
}

}  // namespace sim
