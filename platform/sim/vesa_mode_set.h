// The card BIOS's mode set of one of its VESA modes.
#pragma once
#include "platform/sim/vesa_modes.h"

namespace sim {

class Pc;

// clear_memory: the BIOS clears video memory bank by bank, as without BX bit 15.
void bios_set_vesa_mode(Pc& pc, const VesaMode& mode, bool clear_memory);

}  // namespace sim
