// picture [--aspect] FILE.png: what the monitor would show of one frame now, a dot per
// pixel clock and a row per line of the whole raster, written as a PNG file; with
// --aspect stretched to the tube's 4:3 shape.
#include "tools/picture_aspect.h"
#include "tools/png_file.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char Usage[] = "picture [--aspect] FILE.png";
constexpr char AspectOption[] = "--aspect";

std::string run(sim::Pc& pc, const std::vector<std::string>& args) {
    bool aspect = !args.empty() && args[0] == AspectOption;
    std::vector<std::string> files(args.begin() + (aspect ? 1 : 0), args.end());
    expect_arguments(files, 1, Usage);
    sim::Picture picture = pc.picture();
    if (picture.width == 0)
        throw InputError(
            "the card sends no raster that a monitor could show (HTotal or VTotal out of range)");
    if (aspect) {
        sim::MonitorView view = pc.monitor();
        picture = tube_shaped(picture, view.active_width, view.active_height);
    }
    if (!write_png(files[0], picture)) throw InputError("cannot write " + files[0]);
    return "picture file=" + files[0] + " width=" + std::to_string(picture.width) +
           " height=" + std::to_string(picture.height);
}

CommandEntry entry("picture", Usage, run);

}  // namespace
}  // namespace tool
