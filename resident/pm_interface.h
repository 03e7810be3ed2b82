// The system's own protected-mode interface table for VBE function 4F0Ah. The system
// has none: every query answers 0, so the card BIOS's own answer is what programs get.
#pragma once
#include <cstdint>

uint16_t pm_interface_available();
uint16_t pm_interface_offset();
uint16_t pm_interface_segment();
uint16_t pm_interface_length();
