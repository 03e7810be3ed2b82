// picture FILE.png: what the monitor would show of one frame now, a dot per pixel
// clock and a row per line of the whole raster, written as a PNG file; the frame of
// the card's interlaced fields is both fields woven, and the line says so.
#include "tools/png_file.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char Usage[] = "picture FILE.png";

std::string run(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 1, Usage);
    sim::Picture picture = pc.picture();
    if (picture.width == 0)
        throw InputError(
            "the card sends no raster that a monitor could show (HTotal or VTotal out of range)");
    if (!write_png(args[0], picture)) throw InputError("cannot write " + args[0]);
    return "picture file=" + args[0] + " width=" + std::to_string(picture.width) +
           " height=" + std::to_string(picture.height) + (picture.woven ? " interlace=woven" : "");
}

CommandEntry entry("picture", Usage, run);

}  // namespace
}  // namespace tool
