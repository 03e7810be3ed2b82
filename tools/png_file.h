// Writing a picture of the simulated monitor as a PNG file, through libpng.
#pragma once
#include "platform/sim/picture.h"
#include <string>

namespace tool {

// False when the file cannot be written.
bool write_png(const std::string& path, const sim::Picture& picture);

}  // namespace tool
