// The controller and mode information and the library's mode search: the first mode
// of the list with the exact size whose attributes say supported, colour and
// graphics, with one plane, the memory model and depth asked for (a packed-pixel
// model passes for direct colour, 16 bits for 15), and the colour layout of the
// depth: no masks at 8 bits, red 5, green 6 at 5, blue 5 at 16 bits. A VBE 3.0
// driver reads the linear layout fields of a mode that has a linear frame buffer.
#include "vesa_internal.h"

namespace {

constexpr uint16_t RequiredAttributes = 0x19;  // supported, colour, graphics
constexpr uint8_t PackedPixel = 4;
constexpr uint8_t DirectColour = 6;
constexpr uint16_t ListEnd = 0xFFFF;
constexpr uint16_t InfoBytes = 512;
const char RequestSignature[4] = {'V', 'B', 'E', '2'};
const char AnswerSignature[4] = {'V', 'E', 'S', 'A'};

struct Layout {
    uint8_t Model, Bpp, RedSize, GreenSize, BlueSize, GreenPos, RsvdSize, RsvdPos;
};
constexpr Layout Layout8 = {PackedPixel, 8, 0, 0, 0, 0, 0, 0};
constexpr Layout Layout16 = {DirectColour, 16, 5, 6, 5, 5, 0, 0};

void read_buffer(void* to, uint16_t count) {
    uint8_t* bytes = static_cast<uint8_t*>(to);
    FarAddress at = machine::buffer();
    for (uint16_t i = 0; i < count; ++i)
        bytes[i] = machine::far_read8(FarAddress{uint16_t(at.Offset + i), at.Segment});
}

void clear_buffer(uint16_t count) {
    FarAddress at = machine::buffer();
    for (uint16_t i = 0; i < count; ++i)
        machine::far_write8(FarAddress{uint16_t(at.Offset + i), at.Segment}, 0);
}

uint8_t status_of(const ClientRegisters& r) { return uint8_t(r.EAX >> 8); }

bool fits(const ModeInfoBlock& m, uint16_t width, uint16_t height, const Layout& want,
          uint8_t driver_version) {
    const VbeColourMasks& masks =
        (driver_version >= 3 && (m.ModeAttributes & LinearAttribute)) ? m.LinMasks : m.Masks;
    bool model =
        m.MemoryModel == want.Model || (m.MemoryModel == PackedPixel && want.Model == DirectColour);
    return (m.ModeAttributes & RequiredAttributes) == RequiredAttributes &&
           m.XResolution == width && m.YResolution == height && m.NumberOfPlanes == 1 && model &&
           m.BitsPerPixel == want.Bpp && masks.RedMaskSize == want.RedSize &&
           masks.GreenMaskSize == want.GreenSize && masks.BlueMaskSize == want.BlueSize &&
           masks.GreenFieldPosition == want.GreenPos && masks.RsvdMaskSize == want.RsvdSize &&
           masks.RsvdFieldPosition == want.RsvdPos;
}

}  // namespace

bool read_controller_info(ControllerInfo& info) {
    clear_buffer(InfoBytes);
    FarAddress buffer = machine::buffer();
    for (uint8_t i = 0; i < 4; ++i)
        machine::far_write8(FarAddress{uint16_t(buffer.Offset + i), buffer.Segment},
                            uint8_t(RequestSignature[i]));
    ClientRegisters r;
    r.EAX = VbeControllerInfo;
    r.ES = buffer.Segment;
    r.EDI = buffer.Offset;
    machine::int10(r);
    static VbeInfoBlock block;
    read_buffer(&block, sizeof block);
    if (status_of(r) != VbeStatusOk) return false;
    for (uint8_t i = 0; i < 4; ++i)
        if (block.VbeSignature[i] != AnswerSignature[i]) return false;
    info.Version = block.VbeVersion;
    info.MemoryBytes = uint32_t(block.TotalMemory) << 16;
    // The list may lie in the buffer itself: it is copied before the buffer is reused.
    info.ModeCount = 0;
    FarAddress at = block.VideoModePtr;
    while (info.ModeCount < MaxListedModes) {
        uint16_t mode =
            uint16_t(machine::far_read8(at) |
                     machine::far_read8(FarAddress{uint16_t(at.Offset + 1), at.Segment}) << 8);
        if (mode == ListEnd) break;
        info.Modes[info.ModeCount++] = mode;
        at.Offset = uint16_t(at.Offset + 2);
    }
    return true;
}

bool read_mode_info(uint16_t mode, ModeInfoBlock& info) {
    clear_buffer(sizeof info);
    FarAddress buffer = machine::buffer();
    ClientRegisters r;
    r.EAX = VbeModeInfo;
    r.ECX = mode;
    r.ES = buffer.Segment;
    r.EDI = buffer.Offset;
    machine::int10(r);
    read_buffer(&info, sizeof info);
    return status_of(r) == VbeStatusOk;
}

uint16_t find_mode(const ControllerInfo& info, uint16_t width, uint16_t height, uint8_t depth,
                   uint8_t driver_version) {
    const Layout& want = depth == 8 ? Layout8 : Layout16;
    for (uint16_t i = 0; i < info.ModeCount; ++i) {
        static ModeInfoBlock m;
        if (read_mode_info(info.Modes[i], m) && fits(m, width, height, want, driver_version))
            return info.Modes[i];
    }
    return 0;
}
