// Key presses for the programs that wait for keys: one put into the BIOS keyboard
// buffer as the keyboard would put it there, and the characters that DOS's standard
// input still holds afterwards, taken and counted.
#include "hw/platform.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
constexpr uint8_t KeyboardInterrupt = 0x16;
constexpr uint8_t StoreKeystroke = 0x05;
constexpr uint8_t DosInputStatus = 0x0B;
constexpr uint8_t DosInputNoEcho = 0x07;

uint8_t dos_character_call(uint8_t function) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(function) << 8;
    bios_interrupt(DosInterrupt, &regs);
    return uint8_t(regs.EAX);
}
}  // namespace

// The argument: the scan code in the high byte, the character in the low byte (0 for
// a cursor or function key).
void command_store_key(const char* const* args) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(StoreKeystroke) << 8;
    regs.ECX = parse_hex(args[0]);
    bios_interrupt(KeyboardInterrupt, &regs);
}

void command_keys_left(const char* const*) {
    uint16_t count = 0;
    while (dos_character_call(DosInputStatus) != 0) {
        dos_character_call(DosInputNoEcho);
        ++count;
    }
    console_print("characters waiting: %d\n", count);
}
