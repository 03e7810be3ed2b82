// The card's part of a standard mode set, after the VGA registers are loaded.
#pragma once

namespace sim {

class Pc;

void card_set_vga_mode(Pc& pc);

}  // namespace sim
