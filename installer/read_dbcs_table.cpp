#include "hw/platform.h"
#include "installer/residency.h"
#include "resident/program_state.h"

void read_dbcs_table() {
    ProgramState& state = program_state();
    dos_dbcs_table(state.DbcsLeadTable, state.DbcsQueryStatus);
}
