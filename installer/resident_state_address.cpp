#include "hw/platform.h"
#include "installer/installer_steps.h"
#include "resident/program_state.h"

FarAddress resident_state_address(uint16_t resident_segment) {
    FarAddress own = far_address_of(&program_state());
    return FarAddress{own.Offset, resident_segment};
}

FarAddress resident_field(FarAddress resident_state, uint16_t offset) {
    return FarAddress{uint16_t(resident_state.Offset + offset), resident_state.Segment};
}
