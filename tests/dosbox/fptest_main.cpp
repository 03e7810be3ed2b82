// FPTEST.COM: the floating-point examples as the DOS build computes them. The start-up
// code calls program_main, as in the programs themselves.
#include "platform/dos/program_main.h"
#include "tests/dosbox/fp_examples.h"

const char ProgramName[] = "FPTEST";

int program_main(int, const char* const*) {
    print_fp_examples();
    return 0;
}
