// QUORVEL.COM: the installer and, once it stays resident, the resident copy.
#include "installer/installer_main.h"
#include "platform/dos/program_main.h"

const char ProgramName[] = "QUORVEL";

int program_main(int argc, const char* const* argv) { return installer_main(argc, argv); }
