// QVTUNE.COM: the companion that makes timings for a monitor; it never stays resident.
#include "platform/dos/program_main.h"
#include "qvtune/qvtune.h"

const char ProgramName[] = "QVTUNE";

int program_main(int argc, const char* const* argv) { return qvtune_main(argc, argv); }
