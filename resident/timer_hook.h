// The body of the timer tick handler: chains to the previous handler, then judges what
// the sync guard's look found changed and advances the deferred Mode X re-timing. The
// entry calls it only while a re-timing is pending or the look found a change; an idle
// tick goes from the entry straight to the previous handler.
#pragma once

#include "hw/asm_linkage.h"

// Called from the assembly entry.
ASM_LINKAGE void timer_tick();
