// int10 AX=hhhh [BX=hhhh] ...: one INT 10h through the current vector, as a program
// makes it; prints the nine registers as the call returns them.
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr char Usage[] = "int10 AX=hhhh [BX=hhhh] [CX=hhhh] [DX=hhhh] [SI=hhhh] [DI=hhhh] "
                         "[BP=hhhh] [DS=hhhh] [ES=hhhh]";

struct Named {
    const char* name;
    Reg reg;
};
constexpr Named Registers[] = {{"AX", Reg::AX}, {"BX", Reg::BX}, {"CX", Reg::CX},
                               {"DX", Reg::DX}, {"SI", Reg::SI}, {"DI", Reg::DI},
                               {"BP", Reg::BP}, {"DS", Reg::DS}, {"ES", Reg::ES}};

const Named& register_named(const std::string& key) {
    for (const Named& named : Registers)
        if (key == named.name) return named;
    throw InputError("no register " + key + " (" + Usage + ")");
}

std::string run(sim::Pc& pc, const std::vector<std::string>& args) {
    RegisterFrame regs{};
    bool given[9] = {};
    for (const std::string& word : args) {
        std::string key, value;
        split_assignment(word, key, value);
        const Named& named = register_named(key);
        if (given[uint8_t(named.reg)]) throw InputError(key + " is given twice");
        given[uint8_t(named.reg)] = true;
        frame_set(regs, named.reg, uint16_t(parse_hex(value, WordMax, key)));
    }
    if (!given[uint8_t(Reg::AX)]) throw InputError(std::string("AX is missing (") + Usage + ")");
    pc.int10(regs);
    std::string line = "int10";
    for (const Named& named : Registers)
        line += std::string(" ") + named.name + "=" + hex(frame_get(regs, named.reg), WordDigits);
    return line;
}

CommandEntry entry("int10", Usage, run);

}  // namespace
}  // namespace tool
