// The loader: a minimal DOS-compatible kernel for tests. It sets up the memory
// arena and the DOS service vectors, runs the command lines of the floppy's command
// list one after the other, reports how each program ended, and ends the
// emulator's run with its magic breakpoint.
#include "console.h"
#include "dos_services.h"
#include "far_memory.h"
#include "floppy.h"
#include "hw/asm_linkage.h"
#include "loader_layout.h"
#include "memory_arena.h"
#include "program_exec.h"
#include <cstdint>

extern "C" void int20_entry();
extern "C" void int21_entry();

namespace {

constexpr uint16_t KeyScriptBytes = 512;
constexpr uint16_t CommandListBytes = 2048;
constexpr uint16_t LineBytes = 160;
constexpr uint16_t SystemParagraphs = 0x20;

char keys[KeyScriptBytes];
char commands[CommandListBytes];

void hook(uint8_t number, void (*entry)()) {
    far::set_vector(number, DISK_KERNEL_SEGMENT, uint16_t(reinterpret_cast<uintptr_t>(entry)));
}

// Kilobytes of conventional memory, from the BIOS.
uint16_t memory_kb() {
    uint16_t kb;
    asm volatile("int $0x12" : "=a"(kb) : : "cc");
    return kb;
}

// Reads a whole file into a buffer of the loader; returns its length.
uint16_t read_file(const char* name, char* buffer, uint16_t capacity) {
    disk::CatalogueEntry entry;
    if (!floppy_find(name, entry)) return 0;
    if (entry.Size > capacity) {
        console_text("!loader: too large: ");
        console_text(name);
        console_text("\r\n");
        return 0;
    }
    floppy_load(entry, DISK_KERNEL_SEGMENT, uint16_t(reinterpret_cast<uintptr_t>(buffer)));
    return uint16_t(entry.Size);
}

void set_up_memory() {
    arena_init(ARENA_FIRST_SEGMENT, uint16_t(memory_kb() * 64));
    uint16_t largest;
    uint16_t system = arena_allocate(SystemParagraphs, ArenaSystemOwner, largest);
    arena_set_owner(system, ArenaSystemOwner, "SD");
    program_exec_init();
}

// Splits "NAME ARGS" into the file name (with .COM when it has no extension) and
// the command tail, which keeps the blank in front of the arguments.
void run_line(const char* line) {
    char file[16];
    uint8_t n = 0;
    bool extension = false;
    while (*line && *line != ' ' && n < 12) {
        extension = extension || *line == '.';
        file[n++] = *line++;
    }
    if (!extension && n <= 8) {
        for (const char* com = ".COM"; *com;) file[n++] = *com++;
    }
    file[n] = 0;
    console_text("> ");
    console_text(file);
    console_text(line);
    console_text("\r\n");
    ProgramResult result;
    if (!program_run(file, line, result)) return;
    console_text("< exit=");
    console_hex(result.ExitCode, 2);
    if (result.Resident) console_text(" resident");
    console_text("\r\n");
}

void run_commands(uint16_t length) {
    char line[LineBytes];
    uint16_t n = 0;
    for (uint16_t i = 0; i <= length; ++i) {
        char c = i < length ? commands[i] : '\n';
        if (c == '\r') continue;
        if (c != '\n') {
            if (n < LineBytes - 1) line[n++] = c;
            continue;
        }
        line[n] = 0;
        if (n) run_line(line);
        n = 0;
    }
}

[[noreturn]] void end_run() {
    console_text("==== loader end ====\r\n");
    for (;;) asm volatile("xchgw %bx, %bx\n\tcli\n\thlt");
}

}  // namespace

ASM_LINKAGE [[noreturn]] void kernel_main(uint32_t drive) {
    console_text("\r\n==== loader start ====\r\n");
    floppy_init(uint8_t(drive));
    set_up_memory();
    hook(0x20, int20_entry);
    hook(0x21, int21_entry);
    dos_set_keys(keys, read_file(disk::KeyScriptName, keys, KeyScriptBytes));
    run_commands(read_file(disk::CommandListName, commands, CommandListBytes));
    end_run();
}
