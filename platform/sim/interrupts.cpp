// Interrupt handlers at far addresses, the INT instruction and the far call with
// pushed flags that chains to a previous handler. Both push FLAGS, CS and IP on the
// current stack as the CPU does; INT also clears the interrupt flag. When the handler
// returns, the flags it hands back (those its IRET pops, or those it leaves for a
// RETF 2) become the CPU's flags again.
#include "hw/platform.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/sim_fault.h"
#include <cstdio>

namespace sim {
namespace {

constexpr uint16_t FlagReserved = 0x0002;  // always set in the FLAGS image
// The simulated callers have no code address of their own to return to.
constexpr uint16_t NoReturnAddress = 0;

std::string far_text(FarAddress a) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X:%04X", a.Segment, a.Offset);
    return text;
}

void push_word(Pc& pc, FarAddress& sp, uint16_t value) {
    sp.Offset = uint16_t(sp.Offset - 2);
    pc.write16(far_linear(sp), value);
}

}  // namespace

void Pc::install_handler(FarAddress at, InterruptHandler handler) {
    impl_->handlers[far_linear(at)] = std::move(handler);
}

void Pc::remove_handler(FarAddress at) { impl_->handlers.erase(far_linear(at)); }

void Pc::call_handler(FarAddress at, RegisterFrame& regs, uint16_t& flags) {
    auto found = impl_->handlers.find(far_linear(at));
    if (found == impl_->handlers.end())
        throw Fault("call to " + far_text(at) + ", where there is no code");
    // A copy: the handler may install or remove handlers while it runs.
    InterruptHandler handler = found->second;
    FarAddress caller = impl_->stack;
    FarAddress sp = caller;
    push_word(*this, sp, flags);
    push_word(*this, sp, NoReturnAddress);
    push_word(*this, sp, NoReturnAddress);
    impl_->stack = sp;
    handler(regs, flags);
    impl_->stack = caller;
    impl_->interrupts = (flags & FlagInterrupt) != 0;
}

void Pc::int_call(uint8_t number, RegisterFrame& regs, uint16_t& flags) {
    impl_->interrupts = false;
    call_handler(vector(number), regs, flags);
}

void Pc::int10(RegisterFrame& regs) {
    uint16_t flags = cpu_flags();
    int_call(VideoVector, regs, flags);
}

RegisterFrame Pc::int10_with_buffer(FarAddress buffer, uint16_t ax, uint16_t bx, uint16_t cx) {
    RegisterFrame regs{};
    regs.AX = ax;
    regs.BX = bx;
    regs.CX = cx;
    regs.ES = buffer.Segment;
    regs.DI = buffer.Offset;
    int10(regs);
    return regs;
}

void Pc::tick() {
    RegisterFrame regs{};
    uint16_t flags = cpu_flags();
    int_call(TimerVector, regs, flags);
}

uint16_t Pc::cpu_flags() const {
    return uint16_t(FlagReserved | (impl_->interrupts ? FlagInterrupt : 0));
}

FarAddress Pc::stack() const { return impl_->stack; }
void Pc::set_stack(FarAddress ss_sp) { impl_->stack = ss_sp; }
bool Pc::interrupts_enabled() const { return impl_->interrupts; }
void Pc::set_interrupts_enabled(bool on) { impl_->interrupts = on; }
uint32_t Pc::bios_ticks() const { return read32(BdaTimerTicks); }
FarAddress Pc::bios_video_handler() const { return VideoBiosEntry; }
FarAddress Pc::bios_timer_handler() const { return TimerBiosEntry; }

}  // namespace sim
