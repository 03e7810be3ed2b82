// The C++ side of the interrupt entries (entries.S): where they are, and whether a
// video-service call is being served.
#include "hw/platform.h"
#include "platform/dos/entry_layout.h"
#include "platform/dos/segment_access.h"
#include <cstddef>
#include <cstring>

// entries.S pushes and reads the frame by these offsets.
constexpr size_t frame_offset(Reg reg) { return offsetof(RegisterFrame, Word) + 2 * size_t(reg); }
static_assert(FRAME_BP == frame_offset(Reg::BP) && FRAME_DI == frame_offset(Reg::DI) &&
                  FRAME_SI == frame_offset(Reg::SI) && FRAME_DS == frame_offset(Reg::DS) &&
                  FRAME_ES == frame_offset(Reg::ES) && FRAME_DX == frame_offset(Reg::DX) &&
                  FRAME_CX == frame_offset(Reg::CX) && FRAME_BX == frame_offset(Reg::BX) &&
                  FRAME_AX == frame_offset(Reg::AX),
              "the assembler's frame offsets are RegisterFrame's");
static_assert(FRAME_SIZE == sizeof(RegisterFrame), "the frame is the nine words the entry pushes");

extern "C" {
extern char video_service_entry[];
extern char timer_entry[];
extern char multiplex_entry[];
extern volatile uint8_t NestingDepth;
extern volatile uint8_t PassedOnCalls;
}

FarAddress video_entry_address() {
    return FarAddress{uint16_t(uintptr_t(video_service_entry)), program_segment()};
}

FarAddress timer_entry_address() {
    return FarAddress{uint16_t(uintptr_t(timer_entry)), program_segment()};
}

FarAddress multiplex_entry_address() {
    return FarAddress{uint16_t(uintptr_t(multiplex_entry)), program_segment()};
}

uint8_t video_service_active() { return (NestingDepth | PassedOnCalls) != 0 ? 1 : 0; }

// The entry keeps the full registers right below the x87 area that lies below the frame.
uint32_t caller_ecx(const RegisterFrame& frame) {
    const uint8_t* saved =
        reinterpret_cast<const uint8_t*>(&frame) - X87_AREA_SIZE - CALLER_STATE_SIZE;
    uint32_t ecx;
    memcpy(&ecx, saved + CALLER_ECX_OFFSET, sizeof ecx);
    return (ecx & 0xFFFF0000u) | frame_get(frame, Reg::CX);
}
