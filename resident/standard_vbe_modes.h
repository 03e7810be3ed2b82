// VBE 1.2's standard mode numbers, which programs of that time set without reading the
// mode list. The card's own modes of those numbers run at 31 kHz and more, so they
// are not offered; while the user has the option on, a number stands for the added
// mode of its size and colour layout instead.
#pragma once
#include <cstdint>

// The first added mode of the table with the standard number's width, height and
// colour layout; NoMode while the option is off, for any other number, and when no
// added mode has that size.
uint16_t standard_mode_stand_in(uint16_t mode);
