// The card's own VESA mode that the BIOS sets under an added mode: the standard mode
// of the smallest size class that holds the picture, at the entry's depth.
#include "resident/mode_table.h"

namespace {

struct RealModeRow {
    int16_t MaxWidth;
    int16_t MaxHeight;
    uint16_t Mode8;
    uint16_t Mode16;
};

constexpr RealModeRow SizeClasses[] = {
    {640, 480, 0x101, 0x111},
    {1024, 768, 0x105, 0x117},
};
// Anything larger: 1280x1024, the largest standard mode class of the card.
constexpr RealModeRow LargestClass = {1280, 1024, 0x107, 0x11A};

}  // namespace

uint16_t choose_real_mode(int16_t width, int16_t height, uint16_t bpp)
{
    bool deep = normalize_bpp(bpp) == 16;
    for (const RealModeRow& row : SizeClasses)
        if (width <= row.MaxWidth && height <= row.MaxHeight)
            return deep ? row.Mode16 : row.Mode8;
    return deep ? LargestClass.Mode16 : LargestClass.Mode8;
}
