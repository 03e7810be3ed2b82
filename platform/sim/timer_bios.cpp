// The system BIOS's IRQ 0 handler: counts the tick in the BIOS data area, notes
// midnight, and calls the user timer interrupt 1Ch. The PIC is not modelled, so
// there is no end-of-interrupt write on the port log.
#include "hw/platform.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"

namespace sim {
namespace {

constexpr uint32_t TicksPerDay = 0x1800B0;

void timer_bios(Pc& pc, RegisterFrame& regs) {
    uint32_t ticks = pc.read32(BdaTimerTicks) + 1;
    if (ticks >= TicksPerDay) {
        ticks = 0;
        pc.write8(BdaTimerOverflow, 1);
    }
    pc.write32(BdaTimerTicks, ticks);
    uint16_t flags = pc.cpu_flags();
    pc.int_call(UserTimerVector, regs, flags);
}

}  // namespace

void install_timer_bios(Pc& pc) {
    pc.install_handler(TimerBiosEntry,
                       [&pc](RegisterFrame& regs, uint16_t&) { timer_bios(pc, regs); });
    pc.set_vector(TimerVector, TimerBiosEntry);
}

}  // namespace sim
