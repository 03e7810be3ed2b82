// The VESA client's machine on the simulated PC: its calls go through the current
// INT 10h vector as a program's do, with the upper register halves in the CPU model;
// its memory and ports are the simulated PC's.
#include "vesa_client_sim.h"
#include "platform/sim/dos_layout.h"
#include "platform/sim/pc.h"
#include "tests/vesa_client/vesa_machine.h"

namespace {

// In the command shell's memory block, as a program run from it would keep it.
constexpr FarAddress ClientBuffer{0x0400, sim::ShellPsp};

}  // namespace

std::string& vesa_client_output() {
    static std::string output;
    return output;
}

namespace machine {

void int10(ClientRegisters& r) {
    sim::Pc& pc = sim::current_pc();
    RegisterFrame frame{};
    frame_set(frame, Reg::AX, uint16_t(r.EAX));
    frame_set(frame, Reg::BX, uint16_t(r.EBX));
    frame_set(frame, Reg::CX, uint16_t(r.ECX));
    frame_set(frame, Reg::DX, uint16_t(r.EDX));
    frame_set(frame, Reg::SI, uint16_t(r.ESI));
    frame_set(frame, Reg::DI, uint16_t(r.EDI));
    frame_set(frame, Reg::ES, r.ES);
    const struct {
        Reg reg;
        uint32_t full;
    } upper[] = {
        {Reg::AX, r.EAX}, {Reg::BX, r.EBX}, {Reg::CX, r.ECX},
        {Reg::DX, r.EDX}, {Reg::SI, r.ESI}, {Reg::DI, r.EDI},
    };
    for (const auto& u : upper) pc.set_upper_half(u.reg, uint16_t(u.full >> 16));
    pc.int10(frame);
    auto low = [](uint32_t full, uint16_t word) { return (full & 0xFFFF0000u) | word; };
    r.EAX = low(r.EAX, frame_get(frame, Reg::AX));
    r.EBX = low(r.EBX, frame_get(frame, Reg::BX));
    r.ECX = low(r.ECX, frame_get(frame, Reg::CX));
    r.EDX = low(r.EDX, frame_get(frame, Reg::DX));
    r.ESI = low(r.ESI, frame_get(frame, Reg::SI));
    r.EDI = low(r.EDI, frame_get(frame, Reg::DI));
    r.ES = frame_get(frame, Reg::ES);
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
