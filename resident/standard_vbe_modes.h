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

// How many standard numbers there are: the mode list holds the table's modes and these.
constexpr uint16_t StandardModeCount = 10;
// Writes the standard numbers that stand for an added mode while the option is on, and
// are not in the table's own list, from list on; returns the end of what it wrote. Libraries of the
// VBE 1.2 era look for the numbers they know in 4F00h's list and set only those.
uint16_t* list_standard_numbers(uint16_t* list);
