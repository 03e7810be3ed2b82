// pll CLOCK: the synthesiser setting that the system's clock search picks for a dot
// clock in Hz, the clock it achieves and its pllCtrl0 value.
#include "hw/pll.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char Usage[] = "pll CLOCK";
constexpr int PllCtrl0Digits = 4;

std::string run(sim::Pc&, const std::vector<std::string>& args) {
    expect_arguments(args, 1, Usage);
    int32_t clock = int32_t(parse_decimal(args[0], INT32_MIN, INT32_MAX, "CLOCK"));
    PllSetting setting{};
    int32_t achieved = pll_search(clock, setting);
    return "pll K=" + std::to_string(setting.K) + " N=" + std::to_string(setting.N) +
           " M=" + std::to_string(setting.M) + " achieved=" + std::to_string(achieved) +
           " pllCtrl0=" + hex(pll_control_value(setting), PllCtrl0Digits);
}

CommandEntry entry("pll", Usage, run);

}  // namespace
}  // namespace tool
