// The card BIOS's VBE functions for programs that draw: window, palette and the
// protected-mode interface.
#pragma once
#include "hw/register_frame.h"
#include <cstdint>

namespace sim {

class Pc;

// The protected-mode interface table in the BIOS's ROM segment.
void write_pm_interface(Pc& pc);
// VBE 4F05h, 4F09h and 4F0Ah: the status word, with the results in regs.
uint16_t bios_window_control(Pc& pc, RegisterFrame& regs);
uint16_t bios_palette_data(Pc& pc, const RegisterFrame& regs);
uint16_t bios_pm_interface(RegisterFrame& regs);

}  // namespace sim
