// The documented pixel clock and frequency examples, computed by the system's own code
// and printed, so that the DOS build's x87 results can be compared with the host's.
// The first line tells how many significand bits the x87 keeps, so that a run on an
// emulator whose x87 rounds like a double can be compared with the host computing at
// that same precision.
#pragma once

void print_fp_examples();
