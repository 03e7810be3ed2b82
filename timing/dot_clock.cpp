#include "timing/dot_clock.h"
#include "hw/pll.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"

int32_t current_dot_clock() {
    int32_t clock = 0;
    switch ((misc_read() & MiscClockSelectMask) >> MiscClockLowBit) {
    case 0: clock = VgaClock25; break;
    case 1: clock = VgaClock28; break;
    case 3: clock = pll_clock(pll_setting_of_control(voodoo_read(PllCtrl0))); break;
    default: break;
    }
    return clock / get_dot_clock_divisor();
}
