// A loaded copy of the program on the simulated PC. As on DOS, the copy is a .COM
// image: its PSP segment is also its code and data segment, its state lies at a fixed
// offset in that segment, and its interrupt entries at fixed offsets, each starting with
// its sharing header, so that a later copy that finds a resident one (through INT 2Dh,
// or by the INT 10h vector) reaches its data and the handlers its entries chain to.
#pragma once
#include "hw/far_address.h"
#include "platform/dos/entry_layout.h"
#include <cstdint>

struct ProgramState;

namespace sim {

// Offsets within a copy's segment (the image starts at 0x100 after the PSP). The
// locator record for companion programs lies right before the video entry.
constexpr uint16_t VideoEntryOffset = 0x0110;
constexpr uint16_t TimerEntryOffset = 0x0130;
constexpr uint16_t MultiplexEntryOffset = 0x0150;
constexpr uint16_t ResetRoutineOffset = 0x0170;  // the far return the headers' reset jumps reach
constexpr uint16_t StateOffset = 0x1000;
constexpr uint16_t VbeInfoBufferOffset = 0x2800;  // the installer's, past the state
// The private stacks as the real-mode entries lay them out: the timer stack, then one
// slot per video-service nesting level.
constexpr uint16_t PrivateStackAreaOffset = 0x3000;
constexpr uint16_t PrivateStackAreaSize = PRIVATE_STACK_AREA_SIZE;
// The top of the first video slot (the slots of deeper levels lie below it) and of
// the timer stack.
constexpr uint16_t VideoStackTop = PrivateStackAreaOffset + PrivateStackAreaSize;
constexpr uint16_t TimerStackTop = PrivateStackAreaOffset + TIMER_STACK_SIZE;
// The resident part ends with the private stacks; the installer's stack follows.
constexpr uint16_t ResidentEnd = PrivateStackAreaOffset + PrivateStackAreaSize;
constexpr uint16_t ProgramStackSize = 1024;
// End of the image; the program's stack lies below it.
constexpr uint16_t ImageEnd = PrivateStackAreaOffset + PrivateStackAreaSize + ProgramStackSize;

// The bookkeeping of the interrupt entries, kept by the copy as its code segment does on DOS.
struct EntryBookkeeping {
    uint8_t NestingDepth = 0;
    uint16_t StackOffset = 0;
    FarAddress SavedVideoStack{0, 0};  // SS in Segment, SP in Offset
    FarAddress SavedTimerStack{0, 0};
    bool TimerActive = false;
    uint8_t PassedOnCalls = 0;  // calls passed on by the entry, still in the previous handler
};

struct ProgramCopy {
    uint16_t psp = 0;               // PSP, code and data segment
    ProgramState* state = nullptr;  // in the simulated memory at psp:StateOffset
    EntryBookkeeping entry;
};

}  // namespace sim
