// Taking a multiplex number for a new copy, and the sharing headers the entries chain
// through.
#include "installer/hook_chain.h"
#include "hw/far_record.h"
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "resident/multiplex_answer.h"
#include "resident/program_state.h"

void take_multiplex_number(uint8_t number) {
    program_state().MultiplexNumber = number;
    place_multiplex_entry();
    MultiplexAnswer answer{};
    const FarAddress entries[HookedVectors] = {timer_entry_address(), video_entry_address(),
                                               multiplex_entry_address()};
    const uint8_t vectors[HookedVectors] = {TimerVector, VideoVector, MultiplexVector};
    for (uint8_t i = 0; i < HookedVectors; ++i) answer.Hooks[i] = {vectors[i], entries[i].Offset};
    answer.Signature = ProgramSignature;
    for (uint16_t i = 0; i < sizeof ProgramDescription; ++i)
        answer.Description[i] = ProgramDescription[i];
    copy_to_far(FarAddress{MultiplexAnswerOffset, program_psp()}, &answer, sizeof answer);
}

FarAddress next_handler(FarAddress entry) {
    return far_get(FAR_FIELD(entry, SharingHeader, NextHandler));
}

void set_next_handler(FarAddress entry, FarAddress next) {
    far_set(FAR_FIELD(entry, SharingHeader, NextHandler), next);
}
