// DOS files for reading: open, read, close through INT 21h, with names and buffers in
// the program's own segment (DS:DX).
#include "hw/platform.h"
#include "platform/dos/bios_call.h"

namespace {
constexpr uint16_t DosOpenForReading = 0x3D00;
constexpr uint8_t DosRead = 0x3F;
constexpr uint8_t DosClose = 0x3E;
}  // namespace

uint16_t dos_open_file(const char* name) {
    BiosRegs regs = bios_regs();
    regs.EAX = DosOpenForReading;
    regs.EDX = uint16_t(uintptr_t(name));
    bios_interrupt(DosInterrupt, &regs);
    return call_failed(regs) ? NoFile : uint16_t(regs.EAX);
}

uint16_t dos_read_file(uint16_t handle, char* buffer, uint16_t count) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosRead) << 8;
    regs.EBX = handle;
    regs.ECX = count;
    regs.EDX = uint16_t(uintptr_t(buffer));
    bios_interrupt(DosInterrupt, &regs);
    return call_failed(regs) ? 0 : uint16_t(regs.EAX);
}

void dos_close_file(uint16_t handle) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosClose) << 8;
    regs.EBX = handle;
    bios_interrupt(DosInterrupt, &regs);
}
