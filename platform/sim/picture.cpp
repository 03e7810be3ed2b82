// The raster: the display analyser gives the totals, the pulses, the blanking and the
// active picture in dots of the pixel clock and in lines; the display enable skew
// (CRTC 0x03 bits 5-6) delays the picture by whole characters against them. A pulse
// or a blanking interval that runs past the total goes on at the start of the next
// line or frame, as the counters wrap.
#include "platform/sim/picture.h"
#include "hw/vga_ports.h"
#include "platform/sim/display_analyser.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/scan_out.h"
#include "platform/sim/vga_interval.h"

namespace sim {
namespace {

constexpr uint8_t AttrOverscan = 0x11;

}  // namespace

Picture draw_picture(const VgaRegisters& vga, const CardRegisters* card,
                     const VideoMemory& memory) {
    MonitorView v = analyse_display(vga, card);
    Picture picture;
    if (v.htotal <= 0 || v.vtotal <= 0 || v.htotal > MaxPictureDots || v.vtotal > MaxPictureLines)
        return picture;
    picture.width = v.htotal;
    picture.height = v.vtotal;
    picture.woven = v.interlace;
    picture.dots.resize(size_t(v.htotal) * size_t(v.vtotal));
    ScanSource source = scan_source(vga, card, memory);
    int skew = ((vga.crtc[CrtcHBlankEnd] >> CrtcSkewBit) & SkewMask) * v.char_width;
    Rgb border = dac_colour(vga, vga.attr[AttrOverscan]);
    Rgb* out = picture.dots.data();
    for (int row = 0; row < v.vtotal; ++row) {
        int line = (v.vsync_start + row) % v.vtotal;
        bool vsync = within_interval(line, v.vsync_start, v.vsync_end, v.vtotal);
        bool vblank = within_interval(line, v.vblank_start, v.vblank_end, v.vtotal);
        for (int column = 0; column < v.htotal; ++column, ++out) {
            int dot = (v.hsync_start + column) % v.htotal;
            int x = dot - skew;
            if (vsync)
                *out = VSyncColour;
            else if (within_interval(dot, v.hsync_start, v.hsync_end, v.htotal))
                *out = HSyncColour;
            else if (vblank || within_interval(dot, v.hblank_start, v.hblank_end, v.htotal))
                *out = BlankColour;
            else if (x >= 0 && x < v.active_width && line < v.active_height)
                *out = scan_dot(source, x, line);
            else
                *out = border;
        }
    }
    return picture;
}

Picture Pc::picture() const {
    return draw_picture(impl_->vga, card_of(*impl_), impl_->video_memory);
}

}  // namespace sim
