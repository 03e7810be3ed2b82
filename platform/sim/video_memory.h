// The card's video memory: one frame buffer that the CPU reaches through the linear
// frame buffer and through the A000h window, and that the video processor scans for
// the picture of the card's own modes.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace sim {

struct VgaRegisters;
struct CardRegisters;

// Where the card's BIOS places the linear frame buffer (ModeInfoBlock PhysBasePtr).
constexpr uint32_t LinearFrameBufferBase = 0xD0000000;
// vgaInit1 places the CPU's window in 32 KB banks: bits 0-9 for writes, 10-19 for reads.
constexpr uint32_t BankBytes = 0x8000;
constexpr uint32_t WriteBankMask = 0x3FF;
constexpr uint32_t ReadBankShift = 10;

struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

struct VideoMemory {
    uint32_t size = 0;
    // Zeroed as the card's memory reads after power-on in the simulation; pages that
    // nothing touches are never backed.
    std::unique_ptr<uint8_t, FreeBytes> bytes;
};

VideoMemory make_video_memory(uint32_t size);

// The video memory offset that a CPU access at a real-mode linear address reaches
// through the window at A0000h, or false when the address lies outside the window the
// graphics controller decodes, or when that window shows no video memory byte for
// byte: only the chain-4 view of the 256-colour modes and the card's own linear view
// (vgaInit1 bit 20) do; text and planar modes keep plain memory there.
bool window_offset(const VgaRegisters& vga, const CardRegisters& card, uint32_t linear, bool write,
                   uint32_t& offset);

// The video memory offset where the video processor fetches line `line` of the
// desktop: the start address plus whole strides.
uint32_t desktop_line_offset(const CardRegisters& card, uint32_t line);

}  // namespace sim
