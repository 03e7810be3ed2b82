// What the monitor shows of one frame: a dot per pixel clock and a row per line of the
// whole raster, HTotal x VTotal. While the card scans out interlaced fields the rows
// are the frame's lines, both fields woven together: the first field's lines are the
// even rows of the frame and the second field's the odd rows between them, as the
// monitor draws the second field a line down. (An interlaced timing sent through a
// doubled stride is one field repeated, a progressive raster to the monitor.) The raster
// begins where the sync pulses begin, as the beam starts its return: the horizontal
// sync lies along the left edge, the vertical sync along the top, and the picture
// sits where the monitor draws it after the back porches, so moving the pulses moves
// the picture. Blanking shows dark grey, the sync pulses colours of their own, the
// border between the picture and the blanking the overscan colour, and the picture
// the pixels that the card's display scans out of video memory.
#pragma once
#include "platform/sim/card_model.h"
#include "platform/sim/vga_model.h"
#include "platform/sim/video_memory.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb BlankColour{48, 48, 48};
constexpr Rgb HSyncColour{0, 96, 255};
constexpr Rgb VSyncColour{255, 0, 192};

struct Picture {
    int width = 0;          // dots
    int height = 0;         // lines
    std::vector<Rgb> dots;  // row by row from the top
    bool woven = false;     // the two interlaced fields of a frame in one picture
    Rgb at(int x, int y) const { return dots[size_t(y) * size_t(width) + size_t(x)]; }
};

// Larger rasters than these come from registers that no monitor could follow; the
// picture is then empty.
constexpr int MaxPictureDots = 8192;
constexpr int MaxPictureLines = 4096;

// card is null when no card answers at the I/O window; the VGA core drives the display then.
Picture draw_picture(const VgaRegisters& vga, const CardRegisters* card, const VideoMemory& memory);

}  // namespace sim
