// quorvel-sim's command line: options that configure the simulated PC, then an
// optional command file (standard input without one).
#pragma once
#include "platform/sim/pc.h"
#include <string>

namespace tool {

struct Options {
    sim::PcConfig config;
    std::string command_file;  // empty: standard input
    bool help = false;
};

// Throws InputError for an unknown option or a bad value.
Options parse_options(int argc, const char* const* argv);
std::string usage_text();

}  // namespace tool
