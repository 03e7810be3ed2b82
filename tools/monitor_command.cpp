// monitor [PRESET | "16 fields"]: what the monitor receives from the card's registers
// now, and with a monitor named, whether its line and frame rates suit it. For the
// card's interlaced fields (interlace=yes) vfreq is the field rate and vtotal the
// frame's lines; an interlaced timing through a doubled stride shows as what the
// monitor gets, a progressive raster of one field (interlace=no). syncs=held: CRTC 17h
// holds both syncs off, and the monitor gets none of it.
#include "timing/range_check.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char Usage[] = "monitor [PRESET | \"16 fields\"]";

std::string run(sim::Pc& pc, const std::vector<std::string>& args) {
    sim::MonitorView v = pc.monitor();
    std::string range_result;
    if (!args.empty()) {
        std::string monitor;
        MonitorRange range = monitor_argument(args, 0, monitor);
        range_result = std::string(" range=") +
                       (rates_in_range({v.hfreq_hz, v.vfreq_hz}, range) ? "ok" : "out");
    }
    return "monitor clock=" + fixed(v.clock_hz, 0) + " hfreq=" + fixed(v.hfreq_hz, 1) +
           " vfreq=" + fixed(v.vfreq_hz, 2) + " active=" + std::to_string(v.active_width) + "x" +
           std::to_string(v.active_height) + " htotal=" + std::to_string(v.htotal) +
           " vtotal=" + std::to_string(v.vtotal) + " hsync=" + std::to_string(v.hsync_start) + "-" +
           std::to_string(v.hsync_end) + " vsync=" + std::to_string(v.vsync_start) + "-" +
           std::to_string(v.vsync_end) + " hpol=" + (v.hsync_negative ? "-" : "+") +
           " vpol=" + (v.vsync_negative ? "-" : "+") +
           " doublescan=" + (v.double_scan ? "yes" : "no") +
           " interlace=" + (v.interlace ? "yes" : "no") +
           " charwidth=" + std::to_string(v.char_width) + (v.syncs_held ? " syncs=held" : "") +
           range_result;
}

CommandEntry entry("monitor", Usage, run);

}  // namespace
}  // namespace tool
