// FPTEST.COM: the floating-point examples as the DOS build computes them. The start-up
// code calls installer_main, as in the program itself.
#include "installer/installer_main.h"
#include "tests/dosbox/fp_examples.h"

int installer_main(int, const char* const*)
{
    print_fp_examples();
    return 0;
}
