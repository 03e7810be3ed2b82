// The test pattern's lines of text on pictures narrower than the text: every dot lands
// inside the line, on both sides. Each line is made into a buffer of exactly the
// picture's width, so the sanitized build stops at a dot written outside it, and into
// a guarded buffer, so the plain build sees one too.
#include "qvtune/pattern_font.h"
#include "qvtune/test_pattern.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr uint8_t Untouched = 0xEE;
constexpr size_t Guard = 64;

// The longest status line the session makes, a caption of a user timing and a long
// geometry line.
constexpr PatternLines Lines = {"132 200X240 15625HZ 60.00HZ",
                                "THIS MODE X-16 Y-8 HSYNC 1234 VSYNC 1234",
                                "WIDTH 100% +- ROOM L500 R500 U2000 D2000"};

TEST(PatternText, IsClippedToThePictureOnBothSides) {
    // From the narrowest picture the CRTC sends (one pixel of one character) to widths
    // at which the status line just overhangs or just fits; at 480 lines the dots are
    // two lines high and as wide as the picture's proportion makes them.
    const int16_t widths[] = {1, 8, 40, 192, 200, 208, 216, 256};
    const int16_t heights[] = {240, 480};
    for (int16_t height : heights)
        for (int16_t width : widths) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            TestPattern pattern{};
            test_pattern_layout(pattern, width, height, Lines, 1);
            std::vector<uint8_t> exact(size_t(width), Untouched);
            std::vector<uint8_t> guarded(Guard + size_t(width) + Guard, Untouched);
            for (int16_t y = 0; y < height; ++y) {
                test_pattern_line(pattern, y, exact.data());
                test_pattern_line(pattern, y, guarded.data() + Guard);
                for (size_t i = 0; i < Guard; ++i) {
                    ASSERT_EQ(guarded[i], Untouched)
                        << "line " << y << ", " << Guard - i << " before the picture";
                    ASSERT_EQ(guarded[Guard + size_t(width) + i], Untouched)
                        << "line " << y << ", " << i << " past the picture";
                }
                ASSERT_EQ(std::memcmp(exact.data(), guarded.data() + Guard, size_t(width)), 0);
            }
        }
}

// A status line wider than the picture keeps its black box across the whole line, so
// the grid does not show through the clipped text, and keeps its middle dots.
TEST(PatternText, AClippedLineKeepsItsBoxAndItsMiddle) {
    TestPattern pattern{};
    test_pattern_layout(pattern, 200, 240, Lines, 1);
    ASSERT_LT(pattern.Status.X, 0);
    std::vector<uint8_t> colours(200);
    int lit = 0;
    for (int16_t y = pattern.Status.Y; y < pattern.Status.Y + GlyphHeight; ++y) {
        test_pattern_line(pattern, y, colours.data());
        for (int16_t x = 1; x < 199; ++x) {
            ASSERT_TRUE(colours[size_t(x)] == ColourBlack || colours[size_t(x)] == ColourWhite)
                << x << "," << y;
            lit += colours[size_t(x)] == ColourWhite;
        }
    }
    EXPECT_GT(lit, 100);
}

}  // namespace
