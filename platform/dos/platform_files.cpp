// DOS files and the standard output's device, through INT 21h with names and buffers
// in the program's own segment (DS:DX, and ES:DI for a rename's new name).
#include "hw/platform.h"
#include "platform/dos/bios_call.h"

namespace {
constexpr uint8_t DosCreate = 0x3C;
constexpr uint16_t DosOpenForReading = 0x3D00;
constexpr uint8_t DosClose = 0x3E;
constexpr uint8_t DosRead = 0x3F;
constexpr uint8_t DosWrite = 0x40;
constexpr uint8_t DosDelete = 0x41;
constexpr uint16_t DosDeviceInformation = 0x4400;
constexpr uint8_t DosRename = 0x56;
constexpr uint16_t NormalAttributes = 0;  // neither read-only, hidden nor system
constexpr uint16_t StandardOutput = 1;
// IOCTL 4400h's device word: a character device, and one that is the console output.
constexpr uint16_t DeviceBit = 0x0080;
constexpr uint16_t ConsoleOutputBit = 0x0002;

BiosRegs function_regs(uint8_t function) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(function) << 8;
    return regs;
}

// Raises INT 21h; true when DOS reports success.
bool dos_call(BiosRegs& regs) {
    bios_interrupt(DosInterrupt, &regs);
    return !call_failed(regs);
}

uint16_t handle_or_none(BiosRegs& regs) { return dos_call(regs) ? uint16_t(regs.EAX) : NoFile; }

uint16_t transfer(uint8_t function, uint16_t handle, const char* buffer, uint16_t count) {
    BiosRegs regs = function_regs(function);
    regs.EBX = handle;
    regs.ECX = count;
    regs.EDX = uint16_t(uintptr_t(buffer));
    return dos_call(regs) ? uint16_t(regs.EAX) : 0;
}
}  // namespace

uint16_t dos_open_file(const char* name) {
    BiosRegs regs = bios_regs();
    regs.EAX = DosOpenForReading;
    regs.EDX = uint16_t(uintptr_t(name));
    return handle_or_none(regs);
}

uint16_t dos_create_file(const char* name) {
    BiosRegs regs = function_regs(DosCreate);
    regs.ECX = NormalAttributes;
    regs.EDX = uint16_t(uintptr_t(name));
    return handle_or_none(regs);
}

uint16_t dos_read_file(uint16_t handle, char* buffer, uint16_t count) {
    return transfer(DosRead, handle, buffer, count);
}

uint16_t dos_write_file(uint16_t handle, const char* data, uint16_t count) {
    return transfer(DosWrite, handle, data, count);
}

uint16_t dos_close_file(uint16_t handle) {
    BiosRegs regs = function_regs(DosClose);
    regs.EBX = handle;
    return dos_call(regs) ? 1 : 0;
}

uint16_t dos_delete_file(const char* name) {
    BiosRegs regs = function_regs(DosDelete);
    regs.EDX = uint16_t(uintptr_t(name));
    return dos_call(regs) ? 1 : 0;
}

uint16_t dos_rename_file(const char* from, const char* to) {
    BiosRegs regs = function_regs(DosRename);
    regs.EDX = uint16_t(uintptr_t(from));
    regs.EDI = uint16_t(uintptr_t(to));
    return dos_call(regs) ? 1 : 0;
}

uint16_t output_is_console() {
    BiosRegs regs = bios_regs();
    regs.EAX = DosDeviceInformation;
    regs.EBX = StandardOutput;
    if (!dos_call(regs)) return 0;
    uint16_t device = uint16_t(regs.EDX);
    return (device & DeviceBit) != 0 && (device & ConsoleOutputBit) != 0 ? 1 : 0;
}
