// The floating-point examples as the host build computes them, on standard output.
#include <cstdio>
#include "target/host/pc.h"
#include "tests/dosbox/fp_examples.h"

int main()
{
    sim::Pc pc;
    print_fp_examples();
    std::fputs(pc.console().c_str(), stdout);
    return 0;
}
