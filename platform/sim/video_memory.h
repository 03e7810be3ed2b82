// The card's video memory: one frame buffer that the CPU reaches through the linear
// frame buffer and through the A000h window, that the video processor scans for the
// picture of the card's own modes and that holds the VGA's four planes side by side
// (a plane byte at plane address A lies at byte 4 x A + plane).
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
constexpr uint8_t VgaPlanes = 4;
constexpr uint32_t VgaWindowFirst = 0xA0000;
constexpr uint32_t VgaWindowEnd = 0xC0000;

struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

struct VideoMemory {
    uint32_t size = 0;
    // Zeroed as the card's memory reads after power-on in the simulation; pages that
    // nothing touches are never backed.
    std::unique_ptr<uint8_t, FreeBytes> bytes;
    // The VGA's four latches: a CPU read loads them, even through a const view.
    mutable uint8_t latch[VgaPlanes] = {};
};

VideoMemory make_video_memory(uint32_t size);

inline bool in_vga_window(uint32_t linear) {
    return linear >= VgaWindowFirst && linear < VgaWindowEnd;
}

// The byte of a plane at a plane address; addresses wrap at the end of video memory.
uint8_t& plane_byte(VideoMemory& memory, uint8_t plane, uint32_t address);
uint8_t plane_byte(const VideoMemory& memory, uint8_t plane, uint32_t address);

// CPU accesses at a real-mode linear address inside the VGA window. A read returns
// false where the graphics controller's memory map decodes nothing (no device answers).
bool video_window_read(const VgaRegisters& vga, const CardRegisters& card,
                       const VideoMemory& memory, uint32_t linear, uint8_t& value);
void video_window_write(const VgaRegisters& vga, const CardRegisters& card, VideoMemory& memory,
                        uint32_t linear, uint8_t value);

// The video memory offset where the video processor fetches line `line` of the
// desktop: the start address plus whole strides.
uint32_t desktop_line_offset(const CardRegisters& card, uint32_t line);

}  // namespace sim
