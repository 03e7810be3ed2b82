// What a monitor receives from the register models: the pixel clock, the totals,
// the active picture, the sync pulses and their polarities, and where the beam is.
#pragma once
#include "platform/sim/card_model.h"
#include "platform/sim/pc.h"
#include "platform/sim/vga_model.h"
#include <cstdint>

namespace sim {

// card is null when no card answers at the I/O window.
MonitorView analyse_display(const VgaRegisters& vga, const CardRegisters* card);

// Where the beam is after beam_clocks pixel clocks since power-on: the frame's line it
// scans (for interlaced fields, the first field's lines are the even ones, the second
// field's the odd ones between them) and the dot within the line.
struct BeamPlace {
    int line;
    int dot;
};
BeamPlace beam_place(const MonitorView& view, uint64_t beam_clocks);

// Input status 1 for a beam that has run for beam_clocks pixel clocks since power-on:
// bit 3 during the vertical sync pulse, bit 0 while no picture is displayed.
uint8_t beam_status(const MonitorView& view, uint64_t beam_clocks);

}  // namespace sim
