// The body of the timer tick handler: chains to the previous handler, then advances
// the deferred Mode X re-timing.
#pragma once

#include "hw/asm_linkage.h"

// Called from the assembly entry.
ASM_LINKAGE void timer_tick();
