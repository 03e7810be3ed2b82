#include "program_exec.h"
#include "console.h"
#include "far_memory.h"
#include "floppy.h"
#include "hw/asm_linkage.h"
#include "memory_arena.h"

ASM_LINKAGE void run_program(uint16_t psp, uint16_t stack_pointer);
extern "C" [[noreturn]] void return_to_kernel();
extern "C" void int20_entry();

namespace {

// PSP fields.
constexpr uint16_t PspTerminateInstruction = 0x00;  // INT 20h
constexpr uint16_t PspMemoryTop = 0x02;
constexpr uint16_t PspTerminateAddress = 0x0A;
constexpr uint16_t PspParent = 0x16;
constexpr uint16_t PspHandleTable = 0x18;
constexpr uint16_t PspEnvironment = 0x2C;
constexpr uint16_t PspHandleCount = 0x32;
constexpr uint16_t PspHandlePointer = 0x34;
constexpr uint16_t PspDosCall = 0x50;  // INT 21h, RETF
constexpr uint16_t PspCommandTail = 0x80;
constexpr uint16_t PspParagraphs = 0x10;
constexpr uint16_t ComImageOffset = 0x100;
constexpr uint16_t HandleTableSize = 20;
constexpr uint8_t MaxTailLength = 126;
constexpr uint16_t MinimumResident = 6;
constexpr uint16_t FullSegmentParagraphs = 0x1000;
constexpr uint16_t StackReserve = 0x100;

constexpr uint16_t EnvironmentParagraphs = 4;
// An environment with one variable, then the count of strings that follow and the
// program's path, as DOS 3 and later give it.
constexpr char EnvironmentStart[] = "PATH=A:\\\0\0\1\0A:\\";

uint16_t shell_psp;
uint16_t current_psp;
ProgramResult ending;

uint16_t code_offset(void (*f)()) { return uint16_t(reinterpret_cast<uintptr_t>(f)); }

void name_of(const char* file, char* name) {
    uint8_t n = 0;
    while (file[n] && file[n] != '.' && n < 8) {
        name[n] = file[n];
        ++n;
    }
    name[n] = 0;
}

void build_environment(uint16_t segment, const char* file) {
    far::fill(segment, 0, 0, EnvironmentParagraphs * 16);
    far::copy_out(segment, 0, EnvironmentStart, sizeof(EnvironmentStart) - 1);
    uint16_t at = sizeof(EnvironmentStart) - 1;
    for (; *file && at < EnvironmentParagraphs * 16 - 1; ++file)
        far::write8(segment, at++, uint8_t(*file));
}

void build_psp(uint16_t psp, uint16_t environment, const char* tail) {
    far::fill(psp, 0, 0, ComImageOffset);
    far::write16(psp, PspTerminateInstruction, 0x20CD);
    far::write16(psp, PspMemoryTop, uint16_t(psp + arena_size(psp)));
    far::write16(psp, PspTerminateAddress, code_offset(int20_entry));
    far::write16(psp, PspTerminateAddress + 2, DISK_KERNEL_SEGMENT);
    far::write16(psp, PspParent, shell_psp);
    // Standard input, output and error on the console, the auxiliary device and the printer.
    const uint8_t handles[5] = {1, 1, 1, 0, 2};
    far::fill(psp, PspHandleTable, 0xFF, HandleTableSize);
    far::copy_out(psp, PspHandleTable, handles, sizeof handles);
    far::write16(psp, PspEnvironment, environment);
    far::write16(psp, PspHandleCount, HandleTableSize);
    far::write16(psp, PspHandlePointer, PspHandleTable);
    far::write16(psp, PspHandlePointer + 2, psp);
    far::write8(psp, PspDosCall, 0xCD);
    far::write8(psp, PspDosCall + 1, 0x21);
    far::write8(psp, PspDosCall + 2, 0xCB);
    uint8_t length = 0;
    while (tail[length] && length < MaxTailLength) {
        far::write8(psp, uint16_t(PspCommandTail + 1 + length), uint8_t(tail[length]));
        ++length;
    }
    far::write8(psp, PspCommandTail, length);
    far::write8(psp, uint16_t(PspCommandTail + 1 + length), '\r');
}

bool report(const char* what, const char* file) {
    console_text(what);
    console_text(file);
    console_text("\r\n");
    return false;
}

}  // namespace

void program_exec_init() {
    uint16_t largest;
    shell_psp = arena_allocate(PspParagraphs, ArenaSystemOwner, largest);
    arena_set_owner(shell_psp, shell_psp, "COMMAND");
    build_psp(shell_psp, 0, "");
    far::write16(shell_psp, PspParent, shell_psp);
    current_psp = shell_psp;
}

bool program_run(const char* file, const char* tail, ProgramResult& result) {
    disk::CatalogueEntry entry;
    if (!floppy_find(file, entry)) return report("!exec: no file ", file);
    uint16_t largest;
    uint16_t environment = arena_allocate(EnvironmentParagraphs, shell_psp, largest);
    if (!environment) return report("!exec: no memory for the environment of ", file);
    arena_allocate(0xFFFF, shell_psp, largest);
    uint16_t psp = arena_allocate(largest, shell_psp, largest);
    uint16_t paragraphs = psp ? arena_size(psp) : 0;
    uint32_t room =
        uint32_t(paragraphs < FullSegmentParagraphs ? paragraphs : FullSegmentParagraphs) * 16;
    if (room < ComImageOffset + entry.Size + StackReserve) {
        arena_free(environment);
        if (psp) arena_free(psp);
        return report("!exec: no memory for ", file);
    }
    char name[9];
    name_of(file, name);
    arena_set_owner(environment, psp, "");
    arena_set_owner(psp, psp, name);
    build_environment(environment, file);
    build_psp(psp, environment, tail);
    if (!floppy_load(entry, psp, ComImageOffset)) {
        arena_free_owned(psp);
        return report("!exec: read error in ", file);
    }
    current_psp = psp;
    run_program(psp, uint16_t(room));
    current_psp = shell_psp;
    if (!ending.Resident) arena_free_owned(psp);
    result = ending;
    return true;
}

uint16_t program_current_psp() { return current_psp; }

void program_end(uint8_t code, bool keep, uint16_t keep_paragraphs) {
    ending.ExitCode = code;
    ending.Resident = keep;
    if (keep) {
        uint16_t largest;
        arena_resize(current_psp,
                     keep_paragraphs < MinimumResident ? MinimumResident : keep_paragraphs,
                     largest);
    }
    return_to_kernel();
}
