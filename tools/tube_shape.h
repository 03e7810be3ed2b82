// The raster shaped as the tube shows it: a 15 kHz picture has far more dots per line
// than lines, and the monitor spreads its active picture over the 4:3 face of the
// tube. The raster is stretched (lines repeated, or dots) so that the active picture
// has that shape and a circle drawn round for a 4:3 screen is round in the image.
#pragma once
#include "platform/sim/picture.h"

namespace tool {

constexpr int TubeWidth = 4, TubeHeight = 3;

// active_width x active_height: the active picture in dots and lines of the raster.
sim::Picture tube_shaped(const sim::Picture& raster, int active_width, int active_height);

}  // namespace tool
