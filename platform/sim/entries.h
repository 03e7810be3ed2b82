// The simulated PC's model of a copy's interrupt entries, with the same bookkeeping,
// stack slots, frame and flags rule as the real-mode entries, and the same answers on
// the multiplex interrupt.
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
// INT 2Dh: the handler at copy.psp:MultiplexEntryOffset.
void multiplex_entry(Pc& pc, ProgramCopy& copy, RegisterFrame& regs, uint16_t& flags);

// The sharing header at each entry (hw/multiplex_interrupt.h), as the DOS image carries
// it, and the handler it chains to.
void write_sharing_headers(Pc& pc, const ProgramCopy& copy);
FarAddress chain_target(const Pc& pc, const ProgramCopy& copy, uint16_t entry_offset);
void set_chain_target(Pc& pc, const ProgramCopy& copy, uint16_t entry_offset, FarAddress next);

}  // namespace sim
