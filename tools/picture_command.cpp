// picture [--aspect] FILE.png: what the monitor would show of one frame now, a dot per
// pixel clock and a row per line of the whole raster, written as a PNG file; the frame
// of the card's interlaced fields is both fields woven, and the line says so. With
// --aspect the image is stretched to the tube's 4:3 shape.
#include "tools/tube_shape.h"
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
        // The monitor's view counts the lines of one field; a woven frame holds two.
        sim::MonitorView view = pc.monitor();
        int lines = picture.woven ? 2 * view.active_height : view.active_height;
        picture = tube_shaped(picture, view.active_width, lines);
    }
    if (!write_png(files[0], picture)) throw InputError("cannot write " + files[0]);
    return "picture file=" + files[0] + " width=" + std::to_string(picture.width) +
           " height=" + std::to_string(picture.height) + (picture.woven ? " interlace=woven" : "");
}

CommandEntry entry("picture", Usage, run);

}  // namespace
}  // namespace tool
