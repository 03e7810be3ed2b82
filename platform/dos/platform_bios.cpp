// The video BIOS (through the whole current INT 10h chain), the multiplex interrupt
// (likewise) and the PCI BIOS.
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/video_bios.h"
#include "platform/dos/bios_call.h"

namespace {

constexpr uint8_t PciInterrupt = 0x1A;
constexpr uint16_t PciBiosPresent = 0xB101;
constexpr uint16_t PciFindDevice = 0xB102;
constexpr uint16_t PciReadConfigDword = 0xB10A;

}  // namespace

void video_set_mode(uint8_t mode) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint16_t(VideoModeSet << 8 | mode);
    bios_interrupt(VideoVector, &regs);
}

void video_call(BiosRegs& regs) { bios_interrupt(VideoVector, &regs); }

void multiplex_call(BiosRegs& regs) { bios_interrupt(MultiplexVector, &regs); }

uint16_t vbe_controller_info(VbeInfoBlock& block) {
    BiosRegs regs = bios_regs();
    regs.EAX = VbeControllerInfo;
    regs.EDI = uint16_t(uintptr_t(&block));
    bios_interrupt(VideoVector, &regs);
    return uint16_t(regs.EAX);
}

uint32_t pci_bios_present() {
    BiosRegs regs = bios_regs();
    regs.EAX = PciBiosPresent;
    bios_interrupt(PciInterrupt, &regs);
    return regs.EDX;
}

uint8_t pci_find_device(uint16_t device, uint16_t vendor, uint16_t index, uint16_t& handle) {
    BiosRegs regs = bios_regs();
    regs.EAX = PciFindDevice;
    regs.ECX = device;
    regs.EDX = vendor;
    regs.ESI = index;
    bios_interrupt(PciInterrupt, &regs);
    handle = uint16_t(regs.EBX);
    return regs.AH;
}

uint8_t pci_read_config32(uint16_t handle, uint16_t reg, uint32_t& value) {
    BiosRegs regs = bios_regs();
    regs.EAX = PciReadConfigDword;
    regs.EBX = handle;
    regs.EDI = reg;
    bios_interrupt(PciInterrupt, &regs);
    value = regs.ECX;
    return regs.AH;
}
