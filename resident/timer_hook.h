// The body of the timer tick handler: chains to the previous handler, then advances
// the deferred Mode X re-timing.
#pragma once

// Called from the assembly entry, by its C name.
extern "C" void timer_tick();
