// QUORVEL.COM: the installer and, once it stays resident, the resident copy.
#include "installer/installer_main.h"
#include "platform/dos/program_main.h"

const char ProgramName[] = "QUORVEL";

// The installing run's deepest call, a -r line of a settings file through the timing
// generator's x87 arithmetic whose doubles -ffloat-store keeps in memory, takes about
// 1,040 bytes of stack (a -r option on the command line about 970); 2 KB leaves room
// for the interrupt handlers that run on it. quorvel.ld takes the size from here; the
// stack lies beyond the resident part, which stays the same.
asm(".globl PROGRAM_STACK_SIZE\n.set PROGRAM_STACK_SIZE, 2048");

int program_main(int argc, const char* const* argv) { return installer_main(argc, argv); }
