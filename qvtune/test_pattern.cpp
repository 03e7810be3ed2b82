// Everything is laid out on the crosshatch's cells, so the pattern keeps its shape at
// every picture size: the circle's radius is four cells (a quarter of the width, a
// third of the height), the bars fill row 7 and the grey steps row 8 from column 2 to
// column 14, the caption sits in row 1 and the status line in row 10, the geometry
// line under it. The circle's
// outline is found a line at a time from its half widths on the line and on its two
// neighbours, in integers.
#include "qvtune/test_pattern.h"
#include "qvtune/pattern_font.h"

namespace {

constexpr uint8_t CircleCells = 4;
constexpr uint8_t BandFirstColumn = 2;
constexpr uint8_t BandEndColumn = 14;
constexpr uint8_t BarsRow = 7;
constexpr int16_t CaptionLinesPerScale = 240;
// Bars in the usual order of a test card: falling brightness.
constexpr uint8_t BarOrder[ColourBars] = {ColourWhite,   ColourYellow, ColourCyan, ColourGreen,
                                          ColourMagenta, ColourRed,    ColourBlue, ColourBlack};

uint32_t isqrt(uint32_t value) {
    uint32_t root = 0;
    for (uint32_t bit = uint32_t(1) << 30; bit != 0; bit >>= 2) {
        if (value >= root + bit) {
            value -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

// Half the circle's width on line y, or -1 where the circle does not reach.
int16_t half_width(const TestPattern& p, int16_t y) {
    int32_t dy = y - p.CentreY;
    if (dy < -p.RadiusY || dy > p.RadiusY || p.RadiusY == 0) return -1;
    int32_t scaled = int32_t(p.RadiusX) * dy / p.RadiusY;
    return int16_t(isqrt(uint32_t(int32_t(p.RadiusX) * p.RadiusX - scaled * scaled)));
}

// The first pixel of each cell but the first carries a grid line.
bool grid_line(int16_t at, int16_t size, uint8_t cells) {
    return at > 0 && int32_t(at) * cells / size != int32_t(at - 1) * cells / size;
}

int16_t cell_edge(int16_t size, uint8_t cells, uint8_t index) {
    return int16_t(int32_t(size) * index / cells);
}

void draw_circle(const TestPattern& p, int16_t y, uint8_t* colours) {
    int16_t outer = half_width(p, y);
    if (outer < 0) return;
    int16_t above = half_width(p, int16_t(y - 1)), below = half_width(p, int16_t(y + 1));
    int16_t inner = int16_t((above < below ? above : below) + 1);
    if (inner > outer) inner = outer;
    for (int16_t d = inner; d <= outer; ++d) {
        int16_t left = int16_t(p.CentreX - d), right = int16_t(p.CentreX + d);
        if (left >= 0) colours[left] = ColourWhite;
        if (right < p.Width) colours[right] = ColourWhite;
    }
}

// Pixels from..end of the line in one colour, as far as they lie on the picture: text
// wider than the picture starts left of it and ends right of it.
void fill_span(const TestPattern& p, int32_t from, int32_t end, uint8_t colour, uint8_t* colours) {
    if (from < 0) from = 0;
    if (end > p.Width) end = p.Width;
    for (int32_t x = from; x < end; ++x) colours[x] = colour;
}

void draw_text(const TestPattern& p, const PatternText& t, int16_t y, uint8_t* colours) {
    int16_t row = int16_t((y - t.Y) / p.ScaleY);
    if (t.Length == 0 || y < t.Y - p.ScaleY || row > GlyphHeight) return;
    // A black box one glyph dot larger than the text keeps it readable on the grid.
    int32_t width = int32_t(t.Length) * GlyphAdvance * p.ScaleX + p.ScaleX;
    fill_span(p, t.X - p.ScaleX, t.X + width, ColourBlack, colours);
    if (y < t.Y || row >= GlyphHeight) return;
    for (uint8_t c = 0; c < t.Length; ++c) {
        uint8_t bits = glyph_row(t.Text[c], uint8_t(row));
        for (uint8_t dot = 0; dot < GlyphWidth; ++dot) {
            if (!(bits >> (GlyphWidth - 1 - dot) & 1)) continue;
            int32_t x = t.X + int32_t(c * GlyphAdvance + dot) * p.ScaleX;
            fill_span(p, x, x + p.ScaleX, ColourWhite, colours);
        }
    }
}

void place_text(const TestPattern& p, PatternText& t, const char* text, uint8_t draw,
                uint8_t cell_row) {
    t.Length = 0;
    while (draw && text[t.Length] != '\0' && t.Length < MaxPatternText) {
        t.Text[t.Length] = text[t.Length];
        ++t.Length;
    }
    int16_t text_width = int16_t(t.Length * GlyphAdvance * p.ScaleX);
    int16_t row_top = cell_edge(p.Height, GridRows, cell_row);
    int16_t row_height = int16_t(cell_edge(p.Height, GridRows, uint8_t(cell_row + 1)) - row_top);
    t.X = int16_t((p.Width - text_width) / 2);
    t.Y = int16_t(row_top + (row_height - GlyphHeight * p.ScaleY) / 2);
}

}  // namespace

void test_pattern_layout(TestPattern& p, int16_t width, int16_t height, const PatternLines& lines,
                         uint8_t draw) {
    p.Width = width;
    p.Height = height;
    p.CentreX = int16_t(width / 2);
    p.CentreY = int16_t(height / 2);
    p.RadiusX = cell_edge(width, GridColumns, CircleCells);
    p.RadiusY = cell_edge(height, GridRows, CircleCells);
    p.BandLeft = cell_edge(width, GridColumns, BandFirstColumn);
    p.BandRight = cell_edge(width, GridColumns, BandEndColumn);
    p.BarsTop = int16_t(cell_edge(height, GridRows, BarsRow) + 1);
    p.GreysTop = int16_t(cell_edge(height, GridRows, BarsRow + 1) + 1);
    p.GreysEnd = cell_edge(height, GridRows, BarsRow + 2);
    // Glyph dots about square on a 4:3 screen: as many lines as the height allows,
    // and dots in proportion (a pixel is 4 x height / (3 x width) lines wide).
    p.ScaleY = uint8_t(height >= CaptionLinesPerScale ? height / CaptionLinesPerScale : 1);
    int32_t scale_x = (int32_t(p.ScaleY) * 3 * width + 2 * height) / (4 * int32_t(height));
    p.ScaleX = uint8_t(scale_x < 1 ? 1 : scale_x);
    place_text(p, p.Caption, lines.Caption, draw, CaptionRow);
    place_text(p, p.Status, lines.Status, draw, StatusRow);
    place_text(p, p.Geometry, lines.Geometry, draw, StatusRow);
    // Right below the status line's black box.
    p.Geometry.Y = int16_t(p.Status.Y + (GlyphHeight + 2) * p.ScaleY);
}

uint8_t test_pattern_bar(const TestPattern& p, int16_t x) {
    return BarOrder[int32_t(x - p.BandLeft) * ColourBars / (p.BandRight - p.BandLeft)];
}

uint8_t test_pattern_grey(const TestPattern& p, int16_t x) {
    return uint8_t(FirstGrey + int32_t(x - p.BandLeft) * GreySteps / (p.BandRight - p.BandLeft));
}

void test_pattern_line(const TestPattern& p, int16_t y, uint8_t* colours) {
    bool edge_line = y == 0 || y == p.Height - 1;
    bool grid_row = grid_line(y, p.Height, GridRows);
    bool bars = y >= p.BarsTop && y < p.GreysTop - 1;
    bool greys = y >= p.GreysTop && y < p.GreysEnd;
    for (int16_t x = 0; x < p.Width; ++x) {
        uint8_t colour = ColourBlack;
        if (grid_row || grid_line(x, p.Width, GridColumns)) colour = GridColour;
        if ((bars || greys) && x >= p.BandLeft && x < p.BandRight)
            colour = bars ? test_pattern_bar(p, x) : test_pattern_grey(p, x);
        if (edge_line || x == 0 || x == p.Width - 1) colour = ColourWhite;
        colours[x] = colour;
    }
    draw_circle(p, y, colours);
    draw_text(p, p.Caption, y, colours);
    draw_text(p, p.Status, y, colours);
    draw_text(p, p.Geometry, y, colours);
}
