// The VBE information blocks in their published layouts: the 512-byte VbeInfoBlock
// of function 4F00h and the 256-byte ModeInfoBlock of function 4F01h.
#include "platform/sim/vbe_blocks.h"
#include "hw/vbe.h"
#include "hw/vga_ports.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/vbe_drawing.h"
#include "platform/sim/video_memory.h"
#include <cstring>

namespace sim {
namespace {

constexpr uint16_t Vbe3 = 0x0300;
constexpr uint16_t MemoryUnitsPerMb = 16;  // TotalMemory counts 64 KB units
constexpr uint32_t MemoryUnitBytes = 0x10000;
constexpr uint16_t OemSoftwareRevision = 0x0100;
constexpr uint8_t MaxImagePages = 0xFF;

// Supported, optional information present, colour, graphics, linear frame buffer.
constexpr uint16_t GraphicsModeAttributes = 0x009B;
constexpr uint8_t WindowReadableWritable = 0x07;
constexpr uint8_t MemoryModelPacked = 4;
constexpr uint8_t MemoryModelDirect = 6;
constexpr uint8_t CharWidth = 8;
constexpr uint8_t CharHeight = 16;

// Red, green and blue mask sizes and positions of the direct colour depths.
constexpr VbeColourMasks Masks16 = {5, 11, 6, 5, 5, 0, 0, 0};
constexpr VbeColourMasks Masks24 = {8, 16, 8, 8, 8, 0, 0, 0};

constexpr char OemString[] = "Voodoo3 VESA BIOS (simulated)";

template <typename Block>
void store(Pc& pc, FarAddress buffer, const Block& block) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&block);
    for (uint16_t i = 0; i < sizeof block; ++i)
        pc.write8(far_linear(far_advance(buffer, i)), bytes[i]);
}

}  // namespace

void write_video_rom_data(Pc& pc) {
    uint32_t rom = uint32_t(VideoBiosSegment) << 4;
    for (size_t i = 0; i < sizeof OemString; ++i)
        pc.write8(uint32_t(rom + RomOemStringOffset + i), uint8_t(OemString[i]));
    uint16_t count;
    const VesaMode* modes = vesa_modes(count);
    uint32_t list = rom + RomModeListOffset;
    for (uint16_t i = 0; i < count; ++i) pc.write16(list + 2u * i, modes[i].number);
    pc.write16(list + 2u * count, 0xFFFF);
    write_pm_interface(pc);
}

void bios_write_controller_info(Pc& pc, FarAddress buffer) {
    VbeInfoBlock block = {};
    std::memcpy(block.VbeSignature, "VESA", sizeof block.VbeSignature);
    FarAddress oem{RomOemStringOffset, VideoBiosSegment};
    block.VbeVersion = pc.config().vbe_version;
    block.OemStringPtr = oem;
    block.Capabilities = 0;
    block.VideoModePtr = FarAddress{RomModeListOffset, VideoBiosSegment};
    block.TotalMemory = uint16_t(pc.config().video_memory_mb * MemoryUnitsPerMb);
    block.OemSoftwareRev = OemSoftwareRevision;
    block.OemVendorNamePtr = oem;
    block.OemProductNamePtr = oem;
    block.OemProductRevPtr = oem;
    store(pc, buffer, block);
}

void bios_write_mode_info(Pc& pc, const VesaMode& mode, FarAddress buffer) {
    ModeInfoBlock block = {};
    uint16_t bytes_per_line = vesa_bytes_per_line(mode);
    // The BIOS counts in 64 KB units, a page taking whole units.
    uint32_t memory_units = uint32_t(pc.config().video_memory_mb) * MemoryUnitsPerMb;
    uint32_t page_units =
        (uint32_t(bytes_per_line) * mode.height + MemoryUnitBytes - 1) / MemoryUnitBytes;
    uint32_t pages = memory_units / page_units;
    uint8_t extra_pages =
        uint8_t(pages == 0 ? 0 : (pages - 1 > MaxImagePages ? MaxImagePages : pages - 1));
    bool direct = mode.bits_per_pixel > 8;

    block.ModeAttributes = GraphicsModeAttributes;
    block.WinAAttributes = WindowReadableWritable;
    block.WinGranularity = WindowGranularityKb;
    block.WinSize = WindowSizeKb;
    block.WinASegment = GraphicsSegment;
    block.BytesPerScanLine = bytes_per_line;
    block.XResolution = mode.width;
    block.YResolution = mode.height;
    block.XCharSize = CharWidth;
    block.YCharSize = CharHeight;
    block.NumberOfPlanes = 1;
    block.BitsPerPixel = mode.bits_per_pixel;
    block.NumberOfBanks = 1;
    block.MemoryModel = direct ? MemoryModelDirect : MemoryModelPacked;
    block.NumberOfImagePages = extra_pages;
    block.Reserved1 = 1;
    if (direct) block.Masks = mode.bits_per_pixel == 16 ? Masks16 : Masks24;
    block.PhysBasePtr = LinearFrameBufferBase;
    if (pc.config().vbe_version >= Vbe3) {
        block.LinMasks = block.Masks;
        block.LinBytesPerScanLine = bytes_per_line;
        block.BnkNumberOfPages = extra_pages;
        block.LinNumberOfPages = extra_pages;
    }
    store(pc, buffer, block);
}

}  // namespace sim
