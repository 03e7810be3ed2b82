// The program's C++ start: the command tail in the PSP split into words, the
// program's main function run with them, and the exit with its code.
#include "platform/dos/bios_call.h"
#include "platform/dos/program_main.h"
#include "platform/dos/segment_access.h"

namespace {
// PSP offset 80h: the length of the command tail, then its text, ended by CR.
constexpr uint16_t CommandTailLength = 0x80;
constexpr uint16_t CommandTailText = 0x81;
constexpr uint16_t CommandTailMax = 127;
constexpr int MaxWords = (CommandTailMax + 1) / 2;

constexpr uint8_t DosExit = 0x4C;

char tail[CommandTailMax + 1];
const char* words[1 + MaxWords + 1];

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Copies the tail with NULs in place of the blanks (the byte after it stays NUL) and
// lists its words after the program name; returns the number of entries.
int split_command_tail() {
    set_fs(program_segment());
    uint16_t length = fs_read8(CommandTailLength);
    if (length > CommandTailMax) length = CommandTailMax;
    int count = 0;
    words[count++] = ProgramName;
    bool in_word = false;
    for (uint16_t i = 0; i < length; ++i) {
        char c = char(fs_read8(uint16_t(CommandTailText + i)));
        if (c == '\r') break;
        if (is_blank(c)) {
            tail[i] = '\0';
            in_word = false;
            continue;
        }
        tail[i] = c;
        if (!in_word) words[count++] = &tail[i];
        in_word = true;
    }
    words[count] = nullptr;
    return count;
}

[[noreturn]] void dos_exit(int code) {
    BiosRegs regs = bios_regs();
    regs.EAX = uint32_t(DosExit) << 8 | uint8_t(code);
    bios_interrupt(DosInterrupt, &regs);
    __builtin_unreachable();
}
}  // namespace

ASM_LINKAGE [[noreturn]] void program_start() {
    int argc = split_command_tail();
    dos_exit(program_main(argc, words));
}
