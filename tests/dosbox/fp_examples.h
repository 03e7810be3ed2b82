// The documented pixel clock and frequency examples, computed by the system's own code
// and printed, so that the DOS build's x87 results can be compared with the host's.
#pragma once

void print_fp_examples();
