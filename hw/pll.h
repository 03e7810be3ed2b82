// The card's programmable pixel clock synthesiser (pllCtrl0).
#pragma once
#include <cstdint>

struct __attribute__((packed)) PllSetting {
    int16_t N;  // feedback multiplier
    int16_t M;  // reference divider
    int16_t K;  // post divider: 1, 2, 4 or 8
};

// The synthesiser's reference crystal, in Hz, and its divider ranges.
constexpr int32_t PllReferenceHz = 14318000;
constexpr int16_t PllMinN = 3;
constexpr int16_t PllMaxN = 257;
constexpr int16_t PllMinM = 3;
constexpr int16_t PllMaxM = 65;
constexpr int32_t MaxDotClockHz = 135000000;  // the fastest clock the card's synthesiser makes

// Fills the setting nearest to the dot clock and returns the clock it achieves, in Hz.
int32_t pll_search(int32_t dot_clock, PllSetting& setting);
// The post divider K for a dot clock (clamped to 135 MHz), and the clock times K
// that the pair search aims at, as a wrapping 32-bit product.
int32_t pll_target(int32_t dot_clock, int16_t& k);
// The pair N, M whose clock N x 14318000 / M lies nearest to target (the dot clock
// times K), the smallest N and then the smallest M among equal distances, exactly as
// the exhaustive search in extended precision chooses it. Leaves N and M at 0 when no
// pair comes within 2.5e8 Hz. Returns the number of pairs whose rounded error it had to
// compute (with an extended-precision division each), for clocks tied exactly.
uint16_t pll_nearest_pair(int32_t target, PllSetting& setting);
// The clock that a setting produces, in Hz, truncated.
int32_t pll_clock(const PllSetting& setting);
// The pllCtrl0 value of a setting, and the setting that a pllCtrl0 value holds.
uint32_t pll_control_value(const PllSetting& setting);
PllSetting pll_setting_of_control(uint32_t control);
// Selects the programmable clock, then writes the setting to pllCtrl0.
void pll_program(const PllSetting& setting);
void select_pll_clock();
