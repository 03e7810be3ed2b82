// QVTUNE.COM: the companion that makes timings for a monitor; it never stays resident.
#include "platform/dos/program_main.h"
#include "qvtune/qvtune.h"

const char ProgramName[] = "QVTUNE";

// The deepest call, through the timing generator's x87 arithmetic whose doubles
// -ffloat-store keeps in memory, takes about 900 bytes of stack; 2 KB leaves room for
// the interrupt handlers that run on it. quorvel.ld takes the size from here.
asm(".globl PROGRAM_STACK_SIZE\n.set PROGRAM_STACK_SIZE, 2048");

int program_main(int argc, const char* const* argv) { return qvtune_main(argc, argv); }
