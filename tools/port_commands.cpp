// out PORT VALUE and in PORT: one byte written to or read from an I/O port as a
// program's OUT and IN instructions reach it, so that the register writes of a program
// (the table of a tweaked VGA mode, say) can be played and the registers or the monitor
// read afterwards. Each access is logged and lets the beam run on, as a program's does.
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char OutUsage[] = "out PORT VALUE";
constexpr char InUsage[] = "in PORT";

uint16_t port_argument(const std::string& text) {
    return uint16_t(parse_hex(text, WordMax, "PORT"));
}

std::string access_line(const char* name, uint16_t port, uint8_t value) {
    return std::string(name) + " port=" + hex(port, WordDigits) + " value=" + hex(value, ByteDigits);
}

std::string run_out(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 2, OutUsage);
    uint16_t port = port_argument(args[0]);
    uint8_t value = uint8_t(parse_hex(args[1], ByteMax, "VALUE"));
    pc.out8(port, value);
    return access_line("out", port, value);
}

std::string run_in(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 1, InUsage);
    uint16_t port = port_argument(args[0]);
    return access_line("in", port, pc.in8(port));
}

CommandEntry out_entry("out", OutUsage, run_out);
CommandEntry in_entry("in", InUsage, run_in);

}  // namespace
}  // namespace tool
