// The program's one ProgramState, in its uninitialised data (zero at start), and the
// card's part of it. The timer entry reaches the previous INT 08h handler in it by a
// fixed offset.
#include "resident/program_state.h"
#include "platform/dos/entry_layout.h"

extern "C" ProgramState program_state_data;
ProgramState program_state_data;

static_assert(offsetof(ProgramState, PreviousTimerHandler) == PREVIOUS_TIMER_HANDLER_OFFSET,
              "entries.S chains through this offset");

ProgramState& program_state() { return program_state_data; }
VoodooState& voodoo_state() { return program_state_data.Voodoo; }
