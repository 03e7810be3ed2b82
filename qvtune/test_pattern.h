// The test pattern for placing the picture on the monitor: a one-pixel border on the
// picture's edges, a crosshatch of 16 by 12 cells (square on a 4:3 screen, its middle
// lines through the centre), a centre circle that is round on a 4:3 screen, a band of
// colour bars and a band of grey steps, a caption (the mode's number, size and
// frequencies) and below the circle a status line (what the arrows move and where the
// sync pulses are) and a geometry line (the width and the room left to move). It is made a line at a time, in colours of its own that each kind of
// screen maps to what it can show.
#pragma once
#include <cstdint>

// The pattern's colours: the eight colours of the bars, then the grey steps from
// black to white.
enum PatternColour : uint8_t {
    ColourBlack,
    ColourBlue,
    ColourRed,
    ColourMagenta,
    ColourGreen,
    ColourCyan,
    ColourYellow,
    ColourWhite,
    FirstGrey,
};
constexpr uint8_t GreySteps = 16;
constexpr uint8_t PatternColours = FirstGrey + GreySteps;
constexpr uint8_t GridColour = FirstGrey + 11;
constexpr uint8_t GridColumns = 16;
constexpr uint8_t GridRows = 12;
constexpr uint8_t ColourBars = 8;
constexpr uint8_t MaxPatternText = 48;  // characters of a line of text

// A line of the pattern's text, centred in its row of cells.
struct PatternText {
    int16_t X, Y;
    uint8_t Length;  // 0: not drawn into the picture
    char Text[MaxPatternText];
};

struct TestPattern {
    int16_t Width, Height;
    int16_t CentreX, CentreY;
    int16_t RadiusX, RadiusY;     // pixels and lines
    int16_t BandLeft, BandRight;  // the bars and the grey steps
    int16_t BarsTop, GreysTop, GreysEnd;
    uint8_t ScaleX, ScaleY;  // dots per glyph dot
    PatternText Caption, Status, Geometry;
};

// The rows of cells that hold the lines of text: the caption, and the status line with
// the geometry line right below it.
constexpr uint8_t CaptionRow = 1;
constexpr uint8_t StatusRow = 10;

// The lines of text a pattern shows.
struct PatternLines {
    const char* Caption;
    const char* Status;
    const char* Geometry;
};

// A pattern for a width x height picture; the lines of text are drawn into the picture
// unless draw is 0 (a text screen writes them as characters).
void test_pattern_layout(TestPattern& pattern, int16_t width, int16_t height,
                         const PatternLines& lines, uint8_t draw);

// The colours of line y, Width of them.
void test_pattern_line(const TestPattern& pattern, int16_t y, uint8_t* colours);

// The colour of the bar or grey step under column x of the two bands.
uint8_t test_pattern_bar(const TestPattern& pattern, int16_t x);
uint8_t test_pattern_grey(const TestPattern& pattern, int16_t x);
