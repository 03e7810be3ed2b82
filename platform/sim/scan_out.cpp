// The card's video processor, when enabled with its desktop, scans video memory
// linearly from the desktop start at the desktop stride, in the format of vidProcCfg
// bits 18-20 (8-bit pixels through the palette unless the palette is bypassed, 5:6:5,
// 24 and 32 bits), each line twice in half mode. Otherwise the VGA core scans: its
// memory address counter starts at CRTC 0x0C/0x0D, counts a character clock at a time
// and advances by twice the offset register each character row. In word mode (CRTC
// 0x17 bit 6 clear) the plane address is twice the count, as odd/even addressing
// stores its byte pairs; in byte and double-word mode it is the count itself, since
// the card keeps the chain-4 bytes linear (CPU byte A is plane A mod 4 at address
// A / 4). CRTC 0x17 bits 0 and 1 give the CGA's interleaved banks.
#include "platform/sim/scan_out.h"
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "platform/sim/card_bits.h"
#include "platform/sim/rom_font.h"

namespace sim {
namespace {

constexpr uint8_t CrtcStartHigh = 0x0C;
constexpr uint8_t CrtcStartLow = 0x0D;
constexpr uint8_t UnderlineDoubleWord = 0x40;
constexpr uint8_t ModeControlByte = 0x40;
constexpr uint8_t ModeControlNoBank13 = 0x01;
constexpr uint8_t ModeControlNoBank14 = 0x02;
constexpr uint8_t SeqCharMapSelect = 0x03;
constexpr uint8_t GrModeInterleave = 0x20;
constexpr uint8_t AttrColourPlaneEnable = 0x12;
constexpr uint8_t AttrColourSelect = 0x14;
constexpr uint8_t AttrGraphics = 0x01;
constexpr uint8_t AttrLineGraphics = 0x04;
constexpr uint8_t AttrBlink = 0x08;
constexpr uint8_t AttrPaletteBits54 = 0x80;
constexpr uint8_t Attr8BitColour = 0x40;
constexpr uint8_t PaletteMask = 0x3F;
constexpr uint8_t NibbleMask = 0x0F;
constexpr uint8_t BlinkBackgroundMask = 0x07;
constexpr uint32_t VidProcFormatMask = 0x07;
constexpr uint32_t Bank13 = 0x2000;
constexpr uint32_t Bank14 = 0x4000;
constexpr uint8_t FirstLineGraphic = 0xC0;  // the ninth dot repeats the eighth
constexpr uint8_t LastLineGraphic = 0xDF;
constexpr int DotsPerByte = 8;
constexpr int PixelsPer256Char = 4;  // one byte of each plane, two dots each

int bit(uint32_t value, int n) { return int((value >> n) & 1); }

constexpr uint32_t DacMax = 63;

uint8_t scale(uint32_t value, uint32_t max) { return uint8_t((value * 255 + max / 2) / max); }

uint8_t character_map(const VgaRegisters& vga, uint8_t attribute) {
    uint8_t select = vga.seq[SeqCharMapSelect];
    // Attribute bit 3 picks map A (bits 0, 1 and 5), else map B (bits 2, 3 and 4).
    if (attribute & 0x08) return uint8_t((select & 3) | bit(select, 5) << 2);
    return uint8_t((select >> 2 & 3) | bit(select, 4) << 2);
}

Rgb desktop_dot(const ScanSource& s, int x, int y) {
    uint32_t at =
        desktop_line_offset(*s.card, uint32_t(y / s.line_repeat)) + uint32_t(x * s.bytes_per_pixel);
    const VideoMemory& memory = *s.memory;
    auto byte = [&](uint32_t n) { return memory.bytes.get()[(at + n) % memory.size]; };
    switch (s.bytes_per_pixel) {
    case 1:
        if (s.palette) return dac_colour(*s.vga, byte(0));
        return Rgb{byte(0), byte(0), byte(0)};
    case 2: {
        uint32_t v = byte(0) | uint32_t(byte(1)) << 8;
        return Rgb{scale(v >> 11 & 0x1F, 0x1F), scale(v >> 5 & 0x3F, 0x3F), scale(v & 0x1F, 0x1F)};
    }
    default: return Rgb{byte(2), byte(1), byte(0)};
    }
}

uint32_t vga_address(const ScanSource& s, int row, int scan, int column) {
    uint32_t address = (s.start + uint32_t(row) * s.row_words + uint32_t(column))
                       << s.address_shift;
    if (s.cga_bank13) address = (address & ~Bank13) | uint32_t(scan & 1) << 13;
    if (s.cga_bank14) address = (address & ~Bank14) | uint32_t(scan >> 1 & 1) << 14;
    return address;
}

Rgb text_dot(const ScanSource& s, uint32_t address, int scan, int dot) {
    const VgaRegisters& vga = *s.vga;
    uint8_t code = plane_byte(*s.memory, 0, address);
    uint8_t attribute = plane_byte(*s.memory, 1, address);
    uint8_t glyph = plane_byte(*s.memory, FontPlane,
                               font_block_offset(character_map(vga, attribute)) +
                                   code * GlyphSlotBytes + uint32_t(scan));
    bool on;
    if (dot < DotsPerByte)
        on = glyph >> (7 - dot) & 1;
    else
        on = (vga.attr[AttrModeControl] & AttrLineGraphics) && code >= FirstLineGraphic &&
             code <= LastLineGraphic && (glyph & 1);
    uint8_t background = attribute >> 4;
    if (vga.attr[AttrModeControl] & AttrBlink) background &= BlinkBackgroundMask;
    return attribute_colour(vga, on ? uint8_t(attribute & NibbleMask) : background);
}

}  // namespace

Rgb dac_colour(const VgaRegisters& vga, uint8_t index) {
    const uint8_t* entry = vga.dac[index];
    return Rgb{scale(entry[0], DacMax), scale(entry[1], DacMax), scale(entry[2], DacMax)};
}

Rgb attribute_colour(const VgaRegisters& vga, uint8_t value) {
    uint8_t palette = vga.attr[value & NibbleMask] & PaletteMask;
    uint8_t select = vga.attr[AttrColourSelect];
    uint8_t index = (vga.attr[AttrModeControl] & AttrPaletteBits54)
                        ? uint8_t((palette & NibbleMask) | (select & 3) << 4)
                        : palette;
    return dac_colour(vga, uint8_t(index | (select & 0x0C) << 4));
}

ScanSource scan_source(const VgaRegisters& vga, const CardRegisters* card,
                       const VideoMemory& memory) {
    ScanSource s{};
    s.vga = &vga;
    s.memory = &memory;
    s.char_width = bit(vga.seq[SeqClockingMode], SeqEightDotBit) ? 8 : 9;
    uint32_t proc = card ? card_read32(*card, VidProcCfg) : 0;
    if (bit(proc, VidProcEnableBit) && bit(proc, VidProcDesktopEnableBit)) {
        s.kind = ScanKind::Desktop;
        s.card = card;
        s.bytes_per_pixel = int((proc >> VidProcFormatShift & VidProcFormatMask) + 1);
        s.palette = !bit(proc, VidProcClutBypassBit);
        s.line_repeat = bit(proc, VidProcHalfModeBit) ? 2 : 1;
        return s;
    }
    const uint8_t* crtc = vga.crtc;
    uint8_t mode = vga.attr[AttrModeControl];
    if (!(mode & AttrGraphics))
        s.kind = ScanKind::VgaText;
    else if (mode & Attr8BitColour)
        s.kind = ScanKind::Vga256;
    else if (vga.graphics[GrMode] & GrModeInterleave)
        s.kind = ScanKind::VgaInterleaved;
    else
        s.kind = ScanKind::VgaPlanar;
    s.start = uint32_t(crtc[CrtcStartHigh]) << 8 | crtc[CrtcStartLow];
    s.row_words = uint32_t(crtc[CrtcOffset]) * 2;
    s.cell_lines = (crtc[CrtcMaxScanLine] & CrtcCharHeightMask) + 1;
    s.line_repeat = bit(crtc[CrtcMaxScanLine], CrtcDoubleScanBit) ? 2 : 1;
    bool words =
        !(crtc[CrtcUnderline] & UnderlineDoubleWord) && !(crtc[CrtcModeControl] & ModeControlByte);
    s.address_shift = words ? 1 : 0;
    s.cga_bank13 = !(crtc[CrtcModeControl] & ModeControlNoBank13);
    s.cga_bank14 = !(crtc[CrtcModeControl] & ModeControlNoBank14);
    return s;
}

Rgb scan_dot(const ScanSource& s, int x, int y) {
    if (s.kind == ScanKind::Desktop) return desktop_dot(s, x, y);
    int line = y / s.line_repeat;
    int row = line / s.cell_lines, scan = line % s.cell_lines;
    int column = x / s.char_width, dot = x % s.char_width;
    uint32_t address = vga_address(s, row, scan, column);
    if (s.kind == ScanKind::VgaText) return text_dot(s, address, scan, dot);
    // Graphics shift out eight dots a character clock; a ninth shows colour 0.
    if (dot >= DotsPerByte) return attribute_colour(*s.vga, 0);
    const VideoMemory& memory = *s.memory;
    switch (s.kind) {
    case ScanKind::Vga256:
        return dac_colour(
            *s.vga, plane_byte(memory, uint8_t(dot * PixelsPer256Char / DotsPerByte), address));
    case ScanKind::VgaInterleaved: {
        // Four 2-bit pixels from the even plane's byte, then four from the odd plane's.
        uint8_t byte = plane_byte(memory, uint8_t(dot / 4), address);
        return attribute_colour(*s.vga, uint8_t(byte >> (6 - 2 * (dot % 4)) & 3));
    }
    default: {
        uint8_t value = 0;
        for (uint8_t p = 0; p < VgaPlanes; ++p)
            value |= uint8_t((plane_byte(memory, p, address) >> (7 - dot) & 1) << p);
        return attribute_colour(*s.vga, uint8_t(value & s.vga->attr[AttrColourPlaneEnable]));
    }
    }
}

}  // namespace sim
