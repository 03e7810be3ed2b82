#include "resident/timer_hook.h"
#include "hw/platform.h"

void timer_tick()
{
    call_previous_timer();
}
