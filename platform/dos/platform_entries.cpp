// The C++ side of the interrupt entries (entries.S): where they are, the chaining
// target of the video service, and whether a video-service call is being served.
#include "hw/platform.h"
#include "platform/dos/segment_access.h"

extern "C" {
extern char video_service_entry[];
extern char timer_entry[];
extern FarAddress VideoChainTarget;
extern volatile uint8_t NestingDepth;
}

FarAddress video_entry_address()
{
    return FarAddress{uint16_t(uintptr_t(video_service_entry)), program_segment()};
}

FarAddress timer_entry_address()
{
    return FarAddress{uint16_t(uintptr_t(timer_entry)), program_segment()};
}

// The entries reach the target through CS; in this one-segment program that is also
// where DS puts it.
void set_video_chain_target(FarAddress address) { VideoChainTarget = address; }

uint8_t video_service_active() { return NestingDepth != 0 ? 1 : 0; }
