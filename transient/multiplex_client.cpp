// Asking the multiplex interrupt for a resident copy of this program and for where its
// entries are.
#include "transient/multiplex_client.h"
#include "hw/far_record.h"
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "resident/multiplex_answer.h"
#include "resident/program_state.h"

namespace {

// The multiplex number `number` asked for `function`; AL comes back in the frame.
BiosRegs multiplex_ask(uint8_t number, uint8_t function) {
    BiosRegs frame{};
    frame.AH = number;
    frame.AL = function;
    multiplex_call(frame);
    return frame;
}

bool is_this_program(FarAddress signature) {
    const char* own = reinterpret_cast<const char*>(&ProgramSignature);
    for (uint16_t i = 0; i < sizeof(MultiplexSignature); ++i)
        if (far_read8(far_advance(signature, i)) != uint8_t(own[i])) return false;
    return true;
}

}  // namespace

MultiplexScan multiplex_scan() {
    MultiplexScan scan{0, 0, false, 0};
    // DOS points INT 2Dh at an IRET; a PC whose vector is still empty has no chain to ask.
    if (far_is_null(get_vector(MultiplexVector))) return scan;
    for (uint16_t number = 0; number < MultiplexNumbers; ++number) {
        BiosRegs frame = multiplex_ask(uint8_t(number), MULTIPLEX_INSTALLATION_CHECK);
        if (frame.AL == MULTIPLEX_INSTALLATION_CHECK && !scan.FreeFound) {
            scan.FreeFound = true;
            scan.FreeNumber = uint8_t(number);
        }
        FarAddress signature{frame.DI, frame.DX};
        if (frame.AL == MULTIPLEX_IN_USE && is_this_program(signature)) {
            scan.CopySegment = signature.Segment;
            scan.CopyNumber = uint8_t(number);
            return scan;
        }
    }
    return scan;
}

uint16_t multiplex_hooked_entry(uint8_t number, uint8_t vector, FarAddress& entry) {
    BiosRegs frame = multiplex_ask(number, MULTIPLEX_CHAINED_INTERRUPTS);
    if (frame.AL != MULTIPLEX_HOOK_LIST) return 0;
    FarAddress hook{frame.BX, frame.DX};
    // The list ends with INT 2Dh's own entry; a list without one ends the walk after
    // as many entries as there are vectors.
    for (uint16_t i = 0; i < MultiplexNumbers; ++i) {
        uint8_t hooked = far_get(FAR_FIELD(hook, MultiplexHook, Vector));
        if (hooked == vector) {
            entry = FarAddress{far_get(FAR_FIELD(hook, MultiplexHook, Entry)), hook.Segment};
            return 1;
        }
        if (hooked == MultiplexVector) return 0;
        hook = far_advance(hook, sizeof(MultiplexHook));
    }
    return 0;
}
