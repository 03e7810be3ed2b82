#include "tools/tube_shape.h"
#include <algorithm>
#include <cmath>

namespace tool {

sim::Picture tube_shaped(const sim::Picture& raster, int active_width, int active_height) {
    if (active_width <= 0 || active_height <= 0) return raster;
    // The dots a line of the active picture needs for 4:3, against the dots it has:
    // with more dots than that the lines are repeated, with fewer the dots, so the
    // image never drops a dot or a line.
    double wanted = double(TubeWidth) * active_height / (double(TubeHeight) * active_width);
    double dot_scale = wanted < 1 ? 1 : wanted;
    double line_scale = wanted < 1 ? 1 / wanted : 1;
    sim::Picture shaped;
    shaped.width = int(std::lround(raster.width * dot_scale));
    shaped.height = int(std::lround(raster.height * line_scale));
    shaped.dots.reserve(size_t(shaped.width) * size_t(shaped.height));
    for (int y = 0; y < shaped.height; ++y) {
        int from_y = std::min(raster.height - 1, int(y / line_scale));
        for (int x = 0; x < shaped.width; ++x)
            shaped.dots.push_back(raster.at(std::min(raster.width - 1, int(x / dot_scale)), from_y));
    }
    return shaped;
}

}  // namespace tool
