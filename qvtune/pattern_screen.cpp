#include "qvtune/pattern_screen.h"
#include "qvtune/scratch.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/vga_ports.h"
#include "resident/program_state.h"

namespace {

constexpr uint8_t WindowSupported = 0x01;  // WinAAttributes
constexpr uint8_t WindowWritable = 0x04;
constexpr uint32_t BytesPerKb = 1024;
constexpr uint32_t VgaWindowBytes = 0x10000;
constexpr int16_t MaxLine = MaxPatternLine;
constexpr int16_t TextColumns = 80, TextRows = 25;
constexpr int16_t PlanarWidth = 640, PlanarHeight = 480;
constexpr int16_t PackedWidth = 320, PackedHeight = 200;
constexpr uint8_t PlanesOf16Colours = 4;
constexpr uint8_t FullBlock = 0xDB;
constexpr uint8_t GridAcross = 0xC4, GridDown = 0xB3;  // the code page's single lines
constexpr uint8_t BlankCell = ' ', BlankAttribute = 0x07, CaptionAttribute = 0x0F;

// The pattern colours in 6-bit red, green, blue; the grey steps follow.
constexpr uint8_t Colours[FirstGrey][3] = {{0, 0, 0},  {0, 0, 63},  {63, 0, 0},  {63, 0, 63},
                                           {0, 63, 0}, {0, 63, 63}, {63, 63, 0}, {63, 63, 63}};
// The nearest of the 16 standard colours; the grey steps fall on black, dark grey,
// light grey and white.
constexpr uint8_t StandardColours[FirstGrey] = {0, 9, 12, 13, 10, 11, 14, 15};
constexpr uint8_t StandardGreyCount = 4;
constexpr uint8_t StandardGreys[StandardGreyCount] = {0, 8, 7, 15};
constexpr uint8_t ComponentMax = 63;  // the DAC's 6 bits

uint8_t (&line_colours)[MaxLine] = scratch.PatternLine.Colours;
uint8_t (&line_bytes)[MaxLine * 2] = scratch.PatternLine.Bytes;

void component(uint8_t colour, uint8_t rgb[3]) {
    if (colour < FirstGrey) {
        for (uint8_t c = 0; c < 3; ++c) rgb[c] = Colours[colour][c];
        return;
    }
    uint8_t level = uint8_t((colour - FirstGrey) * ComponentMax / (GreySteps - 1));
    rgb[0] = rgb[1] = rgb[2] = level;
}

void port_pair(uint16_t port, uint8_t index, uint8_t value) {
    port_write8(port, index);
    port_write8(uint16_t(port + 1), value);
}

uint16_t call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    BiosRegs frame{};
    frame.AX = ax;
    frame.BX = bx;
    frame.CX = cx;
    frame.DX = dx;
    video_call(frame);
    return frame.AX;
}

uint16_t open_vbe_screen(PatternScreen& s, uint16_t mode) {
    if (call(VbeSetMode, mode, 0, 0) != VbeSuccess) return 0;
    ModeInfoBlock& info = program_state().ModeInfoBuffer;
    FarAddress at = far_address_of(&info);
    BiosRegs frame{};
    frame.AX = VbeModeInfo;
    frame.CX = mode;
    frame.ES = at.Segment;
    frame.DI = at.Offset;
    video_call(frame);
    uint8_t window = WindowSupported | WindowWritable;
    if (frame.AX != VbeSuccess || (info.WinAAttributes & window) != window ||
        info.WinGranularity == 0 || info.XResolution > uint16_t(MaxLine))
        return 0;
    if (info.BitsPerPixel == 8)
        s.Kind = ScreenKind::Packed8;
    else if (info.BitsPerPixel == 16)
        s.Kind = ScreenKind::Direct16;
    else
        return 0;
    s.Width = int16_t(info.XResolution);
    s.Height = int16_t(info.YResolution);
    s.BytesPerLine = info.BytesPerScanLine;
    s.Segment = info.WinASegment;
    s.GranuleBytes = uint32_t(info.WinGranularity) * BytesPerKb;
    s.WindowBytes = uint32_t(info.WinSize) * BytesPerKb;
    return 1;
}

void open_vga_screen(PatternScreen& s, uint16_t mode) {
    video_set_mode(uint8_t(mode));
    s.Segment = GraphicsSegment;
    s.WindowBytes = VgaWindowBytes;
    if (mode == TextMode) {
        s.Kind = ScreenKind::Text;
        s.Width = TextColumns;
        s.Height = TextRows;
        s.BytesPerLine = TextColumns * 2;
        s.Segment = TextSegment;
    } else if (mode == PlanarMode) {
        s.Kind = ScreenKind::Planar16;
        s.Width = PlanarWidth;
        s.Height = PlanarHeight;
        s.BytesPerLine = PlanarWidth / 8;
    } else {
        s.Kind = ScreenKind::Packed8;
        s.Width = PackedWidth;
        s.Height = PackedHeight;
        s.BytesPerLine = PackedWidth;
    }
}

// Bytes of one line at their offset in video memory, the window moved along as needed.
void write_bytes(PatternScreen& s, uint32_t offset, const uint8_t* bytes, uint16_t count) {
    while (count > 0) {
        uint32_t within = offset;
        if (s.GranuleBytes != 0) {
            uint16_t bank = uint16_t(offset / s.GranuleBytes);
            if (bank != s.Bank) {
                call(VbeWindowControl, 0, 0, bank);
                s.Bank = bank;
            }
            within = offset - uint32_t(bank) * s.GranuleBytes;
        }
        uint32_t room = s.WindowBytes - within;
        uint16_t chunk = room < count ? uint16_t(room) : count;
        copy_to_far(FarAddress{uint16_t(within), s.Segment}, bytes, chunk);
        offset += chunk;
        bytes += chunk;
        count = uint16_t(count - chunk);
    }
}

void write_planar_line(PatternScreen& s, int16_t y) {
    uint16_t bytes = uint16_t(s.Width / 8);
    for (uint8_t plane = 0; plane < PlanesOf16Colours; ++plane) {
        for (uint16_t i = 0; i < bytes; ++i) {
            uint8_t bits = 0;
            for (uint8_t dot = 0; dot < 8; ++dot)
                bits = uint8_t(bits << 1 |
                               (screen_colour(s.Kind, line_colours[i * 8 + dot]) >> plane & 1));
            line_bytes[i] = bits;
        }
        port_pair(SeqIndexPort, SeqMapMask, uint8_t(1 << plane));
        write_bytes(s, uint32_t(y) * s.BytesPerLine, line_bytes, bytes);
    }
}

// A text cell of the line: blank where the pattern is black, a line-drawing character
// for the crosshatch (across where the grid runs on to a neighbour, else down), a
// full block in its colour for everything else.
uint8_t text_cell(const PatternScreen& s, int16_t x) {
    uint8_t colour = line_colours[x];
    if (colour == ColourBlack) return BlankCell;
    if (colour != GridColour) return FullBlock;
    bool across = (x > 0 && line_colours[x - 1] == GridColour) ||
                  (x + 1 < s.Width && line_colours[x + 1] == GridColour);
    return across ? GridAcross : GridDown;
}

void write_line(PatternScreen& s, int16_t y) {
    uint16_t count = uint16_t(s.Width);
    for (int16_t x = 0; x < s.Width; ++x) {
        uint16_t value = screen_colour(s.Kind, line_colours[x]);
        switch (s.Kind) {
        case ScreenKind::Packed8: line_bytes[x] = uint8_t(value); break;
        case ScreenKind::Direct16:
            line_bytes[2 * x] = uint8_t(value);
            line_bytes[2 * x + 1] = uint8_t(value >> 8);
            break;
        default:
            line_bytes[2 * x] = text_cell(s, x);
            line_bytes[2 * x + 1] =
                line_colours[x] == ColourBlack ? BlankAttribute : uint8_t(value);
            break;
        }
    }
    if (s.Kind != ScreenKind::Packed8) count = uint16_t(count * 2);
    write_bytes(s, uint32_t(y) * s.BytesPerLine, line_bytes, count);
}

// Below the grid line that opens the row of cells, and rows_below that.
void write_text_line(PatternScreen& s, const TestPattern& p, const char* text, uint8_t cell_row,
                     int16_t rows_below) {
    uint16_t length = 0;
    while (text[length] != '\0' && length < uint16_t(s.Width)) ++length;
    int16_t row = int16_t(p.Height * cell_row / GridRows + 1 + rows_below);
    int16_t column = int16_t((s.Width - int16_t(length)) / 2);
    for (uint16_t i = 0; i < length; ++i) {
        line_bytes[2 * i] = uint8_t(text[i]);
        line_bytes[2 * i + 1] = CaptionAttribute;
    }
    write_bytes(s, uint32_t(row) * s.BytesPerLine + uint32_t(column) * 2, line_bytes,
                uint16_t(length * 2));
}

}  // namespace

uint16_t screen_colour(ScreenKind kind, uint8_t colour) {
    switch (kind) {
    case ScreenKind::Packed8: return colour;
    case ScreenKind::Direct16: {
        uint8_t rgb[3];
        component(colour, rgb);
        return uint16_t((rgb[0] >> 1) << 11 | rgb[1] << 5 | (rgb[2] >> 1));
    }
    default:
        if (colour < FirstGrey) return StandardColours[colour];
        return StandardGreys[(colour - FirstGrey) * StandardGreyCount / GreySteps];
    }
}

uint16_t open_pattern_screen(PatternScreen& s, uint16_t mode) {
    s.Mode = mode;
    s.GranuleBytes = 0;
    s.Bank = NoBank;
    if (mode == TextMode || mode == PlanarMode || mode == PackedVgaMode) {
        open_vga_screen(s, mode);
        return 1;
    }
    return open_vbe_screen(s, mode);
}

void load_pattern_palette(const PatternScreen& s) {
    if (s.Kind != ScreenKind::Packed8) return;
    port_write8(DacWriteIndexPort, 0);
    for (uint8_t colour = 0; colour < PatternColours; ++colour) {
        uint8_t rgb[3];
        component(colour, rgb);
        for (uint8_t c = 0; c < 3; ++c) port_write8(DacDataPort, rgb[c]);
    }
}

void draw_pattern(PatternScreen& s, const TestPattern& p, const PatternLines& lines) {
    if (s.Kind == ScreenKind::Planar16) {
        port_pair(GraphicsIndexPort, GrMode, 0);
        port_pair(GraphicsIndexPort, GrEnableSetReset, 0);
        port_pair(GraphicsIndexPort, GrRotate, 0);
        port_pair(GraphicsIndexPort, GrBitMask, 0xFF);
    }
    for (int16_t y = 0; y < p.Height; ++y) {
        test_pattern_line(p, y, line_colours);
        if (s.Kind == ScreenKind::Planar16)
            write_planar_line(s, y);
        else
            write_line(s, y);
    }
    if (s.Kind == ScreenKind::Planar16) port_pair(SeqIndexPort, SeqMapMask, AllPlanes);
    if (s.Kind != ScreenKind::Text) return;
    write_text_line(s, p, lines.Caption, CaptionRow, 0);
    write_text_line(s, p, lines.Status, StatusRow, 0);
    write_text_line(s, p, lines.Geometry, StatusRow, 1);
}
