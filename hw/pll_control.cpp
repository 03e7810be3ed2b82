#include "hw/pll.h"
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"

static constexpr uint32_t PllFieldM = 0x3F;
static constexpr uint32_t PllFieldN = 0xFF;
static constexpr uint16_t PllShiftM = 2;
static constexpr uint16_t PllShiftN = 8;
static constexpr uint32_t PllFieldK = 0x3;

uint32_t pll_control_value(const PllSetting& setting) {
    uint32_t log2_k = 0;
    for (uint16_t k = uint16_t(setting.K) >> 1; k != 0; k >>= 1) log2_k++;
    return log2_k | ((uint32_t(setting.M - 2) & PllFieldM) << PllShiftM) |
           ((uint32_t(setting.N - 2) & PllFieldN) << PllShiftN);
}

PllSetting pll_setting_of_control(uint32_t control) {
    PllSetting setting;
    setting.K = int16_t(1 << (control & PllFieldK));
    setting.M = int16_t(((control >> PllShiftM) & PllFieldM) + 2);
    setting.N = int16_t(((control >> PllShiftN) & PllFieldN) + 2);
    return setting;
}

void select_pll_clock() { misc_write(misc_read() | MiscClockProgrammable); }

void pll_program(const PllSetting& setting) {
    select_pll_clock();
    voodoo_write(PllCtrl0, pll_control_value(setting));
}
