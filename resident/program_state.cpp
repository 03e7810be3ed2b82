#include "resident/program_state.h"

VoodooState& voodoo_state() { return program_state().Voodoo; }
