// The program's start: install, reconfigure a resident copy, or unload it.
#pragma once

// argv[0] is the program name; the words after it are the command line split at blanks.
// Returns the exit code of a run that does not stay resident.
int installer_main(int argc, const char* const* argv);
