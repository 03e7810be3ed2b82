// The VESA client's machine on the simulated PC: its calls go through the current
// INT 10h vector as a program's do, with the full registers in the frame;
// its memory and ports are the simulated PC's.
#include "vesa_client_sim.h"
#include "platform/sim/dos_layout.h"
#include "platform/sim/pc.h"
#include "tests/vesa_client/vesa_machine.h"

namespace {

// In the command shell's memory block, as a program run from it would keep it.
constexpr FarAddress ClientBuffer{0x0400, sim::ShellPsp};

// The client's general registers and where the frame holds them.
struct GeneralRegister {
    uint32_t ClientRegisters::*client;
    uint32_t RegisterFrame::*frame;
};
constexpr GeneralRegister GeneralRegisters[] = {
    {&ClientRegisters::EAX, &RegisterFrame::EAX}, {&ClientRegisters::EBX, &RegisterFrame::EBX},
    {&ClientRegisters::ECX, &RegisterFrame::ECX}, {&ClientRegisters::EDX, &RegisterFrame::EDX},
    {&ClientRegisters::ESI, &RegisterFrame::ESI}, {&ClientRegisters::EDI, &RegisterFrame::EDI},
};

}  // namespace

std::string& vesa_client_output() {
    static std::string output;
    return output;
}

namespace machine {

void int10(ClientRegisters& r) {
    RegisterFrame frame{};
    for (const GeneralRegister& g : GeneralRegisters) frame.*g.frame = r.*g.client;
    frame.ES = r.ES;
    sim::current_pc().int10(frame);
    for (const GeneralRegister& g : GeneralRegisters) r.*g.client = frame.*g.frame;
    r.ES = frame.ES;
}

FarAddress buffer() { return ClientBuffer; }
uint8_t far_read8(FarAddress at) { return sim::current_pc().read8(far_linear(at)); }
void far_write8(FarAddress at, uint8_t value) { sim::current_pc().write8(far_linear(at), value); }
void phys_read(uint32_t address, uint8_t* bytes, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) bytes[i] = sim::current_pc().physical_read8(address + i);
}
void phys_write(uint32_t address, const uint8_t* bytes, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) sim::current_pc().physical_write8(address + i, bytes[i]);
}
uint8_t in8(uint16_t port) { return sim::current_pc().in8(port); }
void out8(uint16_t port, uint8_t value) { sim::current_pc().out8(port, value); }
uint32_t card_read(uint16_t offset) { return sim::current_pc().card_reg(offset); }
void print(const char* text) { vesa_client_output() += text; }

}  // namespace machine
