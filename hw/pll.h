// The card's programmable pixel clock synthesiser (pllCtrl0).
#pragma once
#include <cstdint>

struct __attribute__((packed)) PllSetting {
    int16_t N;  // feedback multiplier
    int16_t M;  // reference divider
    int16_t K;  // post divider: 1, 2, 4 or 8
};

// Fills the setting nearest to the dot clock and returns the clock it achieves, in Hz.
int32_t pll_search(int32_t dot_clock, PllSetting& setting);
// The pllCtrl0 value of a setting.
uint32_t pll_control_value(const PllSetting& setting);
// Selects the programmable clock, then writes the setting to pllCtrl0.
void pll_program(const PllSetting& setting);
void select_pll_clock();
