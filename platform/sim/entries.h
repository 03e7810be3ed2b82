// The simulated PC's model of a copy's two interrupt entries, with the same
// bookkeeping, stack slots, frame and flags rule as the real-mode entries.
#pragma once
#include "hw/register_frame.h"
#include "platform/sim/program_copy.h"
#include <cstdint>

namespace sim {

class Pc;

// INT 10h: the handler at copy.psp:VideoEntryOffset.
void video_service_entry(Pc& pc, ProgramCopy& copy, RegisterFrame& regs, uint16_t& flags);
// INT 08h: the handler at copy.psp:TimerEntryOffset.
void timer_entry(Pc& pc, ProgramCopy& copy, RegisterFrame& regs, uint16_t& flags);

}  // namespace sim
