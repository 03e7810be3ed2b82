// The C++ side of the interrupt entries (entries.S and multiplex_entry.S): where they
// are, and whether a video-service call is being served.
#include "hw/platform.h"
#include "platform/dos/entry_layout.h"
#include "platform/dos/segment_access.h"
#include <cstddef>

// entries.S pushes and reads the frame by these offsets.
static_assert(
    FRAME_EDI == offsetof(RegisterFrame, EDI) && FRAME_ESI == offsetof(RegisterFrame, ESI) &&
        FRAME_EBP == offsetof(RegisterFrame, EBP) && FRAME_ESP == offsetof(RegisterFrame, ESP) &&
        FRAME_EBX == offsetof(RegisterFrame, EBX) && FRAME_EDX == offsetof(RegisterFrame, EDX) &&
        FRAME_ECX == offsetof(RegisterFrame, ECX) && FRAME_EAX == offsetof(RegisterFrame, EAX) &&
        FRAME_DS == offsetof(RegisterFrame, DS) && FRAME_ES == offsetof(RegisterFrame, ES),
    "the assembler's frame offsets are RegisterFrame's");
static_assert(FRAME_SIZE == sizeof(RegisterFrame), "the frame is what the entry pushes");

extern "C" {
extern char video_service_entry[];
extern char timer_entry[];
extern char multiplex_entry_image[];
extern volatile uint8_t NestingDepth;
extern volatile uint8_t PassedOnCalls;
extern char PrivateStackArea[];
}

FarAddress video_entry_address() {
    return FarAddress{uint16_t(uintptr_t(video_service_entry)), program_segment()};
}

FarAddress timer_entry_address() {
    return FarAddress{uint16_t(uintptr_t(timer_entry)), program_segment()};
}

FarAddress multiplex_entry_address() { return FarAddress{MULTIPLEX_ENTRY, program_segment()}; }

void place_multiplex_entry() {
    copy_to_far(multiplex_entry_address(), multiplex_entry_image,
                MULTIPLEX_ENTRY_END - MULTIPLEX_ENTRY);
}

// Only the installer refers to the stacks apart from the entries, so a program without
// entries links neither them nor the stacks.
void paint_private_stacks() {
    __builtin_memset(PrivateStackArea, STACK_PAINT, PRIVATE_STACK_AREA_SIZE);
}

uint8_t video_service_active() { return (NestingDepth | PassedOnCalls) != 0 ? 1 : 0; }
