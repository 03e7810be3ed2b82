// The video BIOS (through the whole current INT 10h chain), the multiplex interrupt
// (likewise) and the PCI BIOS.
#include "hw/platform.h"
#include "hw/multiplex_interrupt.h"
#include "hw/vbe.h"
#include "hw/video_bios.h"
#include "platform/dos/bios_call.h"
#include <cstddef>
#include <cstring>

namespace {

constexpr uint8_t PciInterrupt = 0x1A;
constexpr uint16_t PciBiosPresent = 0xB101;
constexpr uint16_t PciFindDevice = 0xB102;
constexpr uint16_t PciReadConfigDword = 0xB10A;

uint8_t high_byte(uint32_t value) { return uint8_t(value >> 8); }

// The frame is the part of the record that bios_interrupt loads and stores back.
static_assert(offsetof(BiosRegs, EDI) == offsetof(RegisterFrame, EDI) &&
                  offsetof(BiosRegs, EAX) == offsetof(RegisterFrame, EAX) &&
                  offsetof(BiosRegs, DS) == offsetof(RegisterFrame, DS) &&
                  offsetof(BiosRegs, ES) == offsetof(RegisterFrame, ES) &&
                  offsetof(BiosRegs, Flags) == sizeof(RegisterFrame),
              "a register frame is a BiosRegs without the flags");

// A program's call of a service that takes a frame's registers and answers in them.
void frame_interrupt(uint8_t number, RegisterFrame& frame) {
    BiosRegs regs{};
    memcpy(&regs, &frame, sizeof frame);
    bios_interrupt(number, &regs);
    memcpy(&frame, &regs, sizeof frame);
}

}  // namespace

void video_set_mode(uint8_t mode) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint16_t(VideoModeSet << 8 | mode);
    bios_interrupt(VideoInterrupt, &regs);
}

void video_call(RegisterFrame& frame) { frame_interrupt(VideoInterrupt, frame); }

void multiplex_call(RegisterFrame& frame) { frame_interrupt(MultiplexVector, frame); }

uint16_t vbe_controller_info(VbeInfoBlock& block) {
    BiosRegs regs = bios_regs();
    regs.EAX = VbeControllerInfo;
    regs.EDI = uint16_t(uintptr_t(&block));
    bios_interrupt(VideoInterrupt, &regs);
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
    return high_byte(regs.EAX);
}

uint8_t pci_read_config32(uint16_t handle, uint16_t reg, uint32_t& value) {
    BiosRegs regs = bios_regs();
    regs.EAX = PciReadConfigDword;
    regs.EBX = handle;
    regs.EDI = reg;
    bios_interrupt(PciInterrupt, &regs);
    value = regs.ECX;
    return high_byte(regs.EAX);
}
