// Interrupt vectors through DOS, so that DOS and anything watching its vector calls
// see the change.
#include "hw/platform.h"
#include "platform/dos/bios_call.h"

namespace {
constexpr uint8_t DosGetVector = 0x35;
constexpr uint8_t DosSetVector = 0x25;
}  // namespace

FarAddress get_vector(uint8_t number) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosGetVector) << 8 | number;
    bios_interrupt(DosInterrupt, &regs);
    return FarAddress{uint16_t(regs.EBX), regs.ES};
}

void set_vector(uint8_t number, FarAddress address) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosSetVector) << 8 | number;
    regs.DS = address.Segment;
    regs.EDX = address.Offset;
    bios_interrupt(DosInterrupt, &regs);
}
