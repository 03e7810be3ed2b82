// The video-service dispatcher: decides for each INT 10h call whether the system
// answers it, adjusts the card BIOS's answer, or passes it on.
#pragma once
#include "hw/asm_linkage.h"
#include "hw/register_frame.h"
#include "hw/vbe.h"
#include <cstdint>

#include "resident/resident_block.h"

// A call that the service takes (video_call_taken, which the entries decide before
// they call this): 1 when handled, the frame holding the results; 0 when the call goes
// on unchanged to the previous handler, which the entry then calls with the frame.
ASM_LINKAGE uint16_t dispatch_video_call(RegisterFrame& frame);

// A taken VBE call that fails: the caller gets AX = VbeFailure, and the call is handled.
inline uint16_t answer_vbe_failure(RegisterFrame& frame) {
    frame.AX = VbeFailure;
    return 1;
}

// Whether the service takes a call with the frame's AX (resident/taken_calls.h). The
// real-mode entry makes the same decision in assembly before it switches stacks.
bool video_call_taken(const ResidentOptions& options, const RegisterFrame& frame);
