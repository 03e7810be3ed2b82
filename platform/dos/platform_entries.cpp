// The C++ side of the interrupt entries (entries.S and multiplex_entry.S): where they
// are, and whether a video-service call is being served.
#include "hw/platform.h"
#include "platform/dos/entry_layout.h"
#include "platform/dos/segment_access.h"
#include "resident/resident_block.h"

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

static_assert(sizeof(ResidentBlock) <= PRIVATE_STACK_AREA_SIZE,
              "a copy of the resident block fits in the private stacks");

ResidentBlock& block_before_line() { return *reinterpret_cast<ResidentBlock*>(PrivateStackArea); }

uint8_t video_service_active() { return (NestingDepth | PassedOnCalls) != 0 ? 1 : 0; }
