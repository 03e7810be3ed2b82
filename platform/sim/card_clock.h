// The card's programmable pixel clock as the hardware produces it from pllCtrl0:
// the 14.31818 MHz crystal times (N + 2) / ((M + 2) x 2^K).
#pragma once
#include <cstdint>

namespace sim {

constexpr double CardCrystalHz = 14318180.0;

double card_pll_clock(uint32_t pll_ctrl0);
// The pllCtrl0 value whose clock lies nearest to hz, as the card's BIOS picks it.
uint32_t card_pll_control(double hz);

}  // namespace sim
