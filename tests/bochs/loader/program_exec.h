// Loading and running a .COM program as DOS does: an environment block and the
// largest free block for the program, a PSP at the start of it, the image at
// PSP:0100, the stack at the top of the segment, and the program's end (exit,
// or staying resident) bringing control back to the loader.
#pragma once
#include <cstdint>

struct ProgramResult {
    uint8_t ExitCode;
    bool Resident;
};

// Creates the shell's own PSP block, the parent of every program run.
void program_exec_init();
// name: the file on the floppy; tail: the command tail, from the blank after the
// name. False when the program cannot be found or loaded.
bool program_run(const char* name, const char* tail, ProgramResult& result);
uint16_t program_current_psp();
// Ends the running program; with keep, its PSP block is cut to keep_paragraphs
// (at least 6) and stays allocated together with its environment.
[[noreturn]] void program_end(uint8_t code, bool keep, uint16_t keep_paragraphs);
