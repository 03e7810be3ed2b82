// The VBE information blocks in their published layouts: the 512-byte VbeInfoBlock
// of function 4F00h and the 256-byte ModeInfoBlock of function 4F01h.
#include <cstring>
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/video_bios.h"
#include "platform/sim/video_memory.h"

namespace sim {
namespace {

constexpr uint16_t VbeInfoBlockBytes = 512;
constexpr uint16_t ModeInfoBlockBytes = 256;
constexpr uint16_t VbeVersion = 0x0300;
constexpr uint16_t MemoryUnitsPerMb = 16;          // TotalMemory counts 64 KB units
constexpr uint32_t MemoryUnitBytes = 0x10000;
constexpr uint16_t OemSoftwareRevision = 0x0100;
constexpr uint8_t MaxImagePages = 0xFF;

// VbeInfoBlock offsets.
constexpr uint16_t InfoSignature = 0;
constexpr uint16_t InfoVersion = 4;
constexpr uint16_t InfoOemString = 6;
constexpr uint16_t InfoCapabilities = 10;
constexpr uint16_t InfoModeList = 14;
constexpr uint16_t InfoTotalMemory = 18;
constexpr uint16_t InfoSoftwareRevision = 20;
constexpr uint16_t InfoVendorName = 22;
constexpr uint16_t InfoProductName = 26;
constexpr uint16_t InfoProductRevision = 30;

// ModeInfoBlock offsets.
constexpr uint16_t ModeAttributes = 0;
constexpr uint16_t WinAAttributes = 2;
constexpr uint16_t WinGranularity = 4;
constexpr uint16_t WinSize = 6;
constexpr uint16_t WinASegment = 8;
constexpr uint16_t BytesPerScanLine = 16;
constexpr uint16_t XResolution = 18;
constexpr uint16_t YResolution = 20;
constexpr uint16_t XCharSize = 22;
constexpr uint16_t YCharSize = 23;
constexpr uint16_t NumberOfPlanes = 24;
constexpr uint16_t BitsPerPixel = 25;
constexpr uint16_t NumberOfBanks = 26;
constexpr uint16_t MemoryModel = 27;
constexpr uint16_t NumberOfImagePages = 29;
constexpr uint16_t Reserved1 = 30;
constexpr uint16_t RedMaskSize = 31;             // then position, green, blue, reserved
constexpr uint16_t PhysBasePtr = 40;
constexpr uint16_t LinBytesPerScanLine = 50;
constexpr uint16_t LinNumberOfImagePages = 53;
constexpr uint16_t LinRedMaskSize = 54;

// Supported, optional information present, colour, graphics, linear frame buffer.
constexpr uint16_t GraphicsModeAttributes = 0x009B;
constexpr uint8_t WindowReadableWritable = 0x07;
constexpr uint16_t GraphicsSegment = 0xA000;
constexpr uint8_t MemoryModelPacked = 4;
constexpr uint8_t MemoryModelDirect = 6;
constexpr uint8_t CharWidth = 8;
constexpr uint8_t CharHeight = 16;

// Red, green and blue mask sizes and positions of the direct colour depths.
constexpr uint8_t Masks16[] = {5, 11, 6, 5, 5, 0, 0, 0};
constexpr uint8_t Masks24[] = {8, 16, 8, 8, 8, 0, 0, 0};
constexpr uint8_t ColourMaskBytes = sizeof Masks16;

constexpr char OemString[] = "Voodoo3 VESA BIOS (simulated)";

void put16(uint8_t* block, uint16_t at, uint16_t value)
{
    block[at] = uint8_t(value);
    block[at + 1] = uint8_t(value >> 8);
}

void put32(uint8_t* block, uint16_t at, uint32_t value)
{
    put16(block, at, uint16_t(value));
    put16(block, uint16_t(at + 2), uint16_t(value >> 16));
}

void put_far(uint8_t* block, uint16_t at, FarAddress address)
{
    put16(block, at, address.Offset);
    put16(block, uint16_t(at + 2), address.Segment);
}

void store(Pc& pc, FarAddress buffer, const uint8_t* block, uint16_t count)
{
    for (uint16_t i = 0; i < count; ++i)
        pc.write8(far_linear(buffer) + i, block[i]);
}

}  // namespace

void write_video_rom_data(Pc& pc)
{
    uint32_t rom = uint32_t(VideoBiosSegment) << 4;
    for (size_t i = 0; i < sizeof OemString; ++i)
        pc.write8(uint32_t(rom + RomOemStringOffset + i), uint8_t(OemString[i]));
    uint16_t count;
    const VesaMode* modes = vesa_modes(count);
    uint32_t list = rom + RomModeListOffset;
    for (uint16_t i = 0; i < count; ++i)
        pc.write16(list + 2u * i, modes[i].number);
    pc.write16(list + 2u * count, 0xFFFF);
    write_pm_interface(pc);
}

void bios_write_controller_info(Pc& pc, FarAddress buffer)
{
    uint8_t block[VbeInfoBlockBytes] = {};
    std::memcpy(block + InfoSignature, "VESA", 4);
    FarAddress oem{RomOemStringOffset, VideoBiosSegment};
    put16(block, InfoVersion, VbeVersion);
    put_far(block, InfoOemString, oem);
    put32(block, InfoCapabilities, 0);
    put_far(block, InfoModeList, FarAddress{RomModeListOffset, VideoBiosSegment});
    put16(block, InfoTotalMemory, uint16_t(pc.config().video_memory_mb * MemoryUnitsPerMb));
    put16(block, InfoSoftwareRevision, OemSoftwareRevision);
    put_far(block, InfoVendorName, oem);
    put_far(block, InfoProductName, oem);
    put_far(block, InfoProductRevision, oem);
    store(pc, buffer, block, VbeInfoBlockBytes);
}

void bios_write_mode_info(Pc& pc, const VesaMode& mode, FarAddress buffer)
{
    uint8_t block[ModeInfoBlockBytes] = {};
    uint16_t bytes_per_line = vesa_bytes_per_line(mode);
    // The BIOS counts in 64 KB units, a page taking whole units.
    uint32_t memory_units = uint32_t(pc.config().video_memory_mb) * MemoryUnitsPerMb;
    uint32_t page_units = (uint32_t(bytes_per_line) * mode.height + MemoryUnitBytes - 1) / MemoryUnitBytes;
    uint32_t pages = memory_units / page_units;
    uint8_t extra_pages = uint8_t(pages == 0 ? 0 : (pages - 1 > MaxImagePages ? MaxImagePages : pages - 1));
    bool direct = mode.bits_per_pixel > 8;

    put16(block, ModeAttributes, GraphicsModeAttributes);
    block[WinAAttributes] = WindowReadableWritable;
    put16(block, WinGranularity, WindowGranularityKb);
    put16(block, WinSize, WindowSizeKb);
    put16(block, WinASegment, GraphicsSegment);
    put16(block, BytesPerScanLine, bytes_per_line);
    put16(block, XResolution, mode.width);
    put16(block, YResolution, mode.height);
    block[XCharSize] = CharWidth;
    block[YCharSize] = CharHeight;
    block[NumberOfPlanes] = 1;
    block[BitsPerPixel] = mode.bits_per_pixel;
    block[NumberOfBanks] = 1;
    block[MemoryModel] = direct ? MemoryModelDirect : MemoryModelPacked;
    block[NumberOfImagePages] = extra_pages;
    block[Reserved1] = 1;
    if (direct) {
        const uint8_t* masks = mode.bits_per_pixel == 16 ? Masks16 : Masks24;
        std::memcpy(block + RedMaskSize, masks, ColourMaskBytes);
        std::memcpy(block + LinRedMaskSize, masks, ColourMaskBytes);
    }
    put32(block, PhysBasePtr, LinearFrameBufferBase);
    put16(block, LinBytesPerScanLine, bytes_per_line);
    block[LinNumberOfImagePages] = extra_pages;
    store(pc, buffer, block, ModeInfoBlockBytes);
}

}  // namespace sim
