// What a DOS program of the project supplies to the start-up code: its main function,
// called with its name and the words of its command tail, and that name.
#pragma once

// argv[0] is the program name; returns the exit code.
int program_main(int argc, const char* const* argv);
extern const char ProgramName[];
