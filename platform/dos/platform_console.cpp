// The console: the standard output handle (so that output can be redirected to a
// file) and key input without echo.
#include "hw/platform.h"
#include "platform/dos/bios_call.h"

namespace {
constexpr uint8_t DosWriteHandle = 0x40;
constexpr uint8_t DosInputNoEcho = 0x07;
constexpr uint16_t StandardOutput = 1;
const char LineEnd[] = "\r\n";

void write_standard_output(const char* text, uint16_t length) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosWriteHandle) << 8;
    regs.EBX = StandardOutput;
    regs.ECX = length;
    regs.EDX = uint16_t(uintptr_t(text));
    bios_interrupt(DosInterrupt, &regs);
}

// The character of the next key, without echo.
uint8_t read_character() {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosInputNoEcho) << 8;
    bios_interrupt(DosInterrupt, &regs);
    return uint8_t(regs.EAX);
}
}  // namespace

// DOS text ends its lines with CR LF.
void console_write(const char* text, uint16_t length) {
    uint16_t start = 0;
    for (uint16_t i = 0; i < length; ++i) {
        if (text[i] != '\n') continue;
        if (i > start) write_standard_output(text + start, uint16_t(i - start));
        write_standard_output(LineEnd, 2);
        start = uint16_t(i + 1);
    }
    if (length > start) write_standard_output(text + start, uint16_t(length - start));
}

// A cursor or function key arrives as two characters, a 0 and then its scan code:
// both are taken, so that one wait is one key press.
void wait_key() { read_key(); }

uint16_t read_key() {
    uint8_t character = read_character();
    return character != 0 ? character : uint16_t(read_character() << 8);
}
