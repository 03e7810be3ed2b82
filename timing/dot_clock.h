// The dot clock that the VGA runs at now, from its clock select and divisor.
#pragma once
#include <cstdint>

// Hz: the fixed 25.175 or 28.322 MHz clock or the card's synthesiser, halved when the
// sequencer divides the dot clock by 2; 0 for the external clock select 2.
int32_t current_dot_clock();
