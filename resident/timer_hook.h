// The body of the timer tick handler: chains to the previous handler, then advances
// the deferred Mode X re-timing.
#pragma once

void timer_tick();
