// The sizes and places that the real-mode entries' layout is built on, chosen here,
// for the interrupt entries (assembly) and the C++ side of the target. Plain #defines
// so that the assembler can read them too. Where the entries reach a C++ record, the
// offsets come from the record's declaration (entry_offsets.cpp, generated into
// entry_offsets.h at build time).
#pragma once

// The private stacks, inside the code segment: the timer stack at the bottom, then one
// slot per video-service nesting level, seven, as many as can be active at once (one
// more call is passed straight to the previous handler on the caller's stack). A slot
// holds the frame with the caller's full registers, the x87 area, FS and GS (148
// bytes), then the dispatcher and the deepest re-timing with its frequency arithmetic
// or clock search: painted stacks show at most 490 bytes in all on DOSBox and on Bochs
// (a timing whose clock lies exactly between two pixel clocks), the same on both, so
// our own chain is the deepest, not the emulators' BIOS code. 640 bytes leave at least
// 150 for what a real card's BIOS pushes beyond the emulators' while it runs a call
// handed down from a slot, with the interrupt handlers it lets in: every call the
// system does not take goes to the BIOS on the caller's stack instead, and the calls
// handed down (mode sets, mode information, the font) are made from well below the
// deepest point, with over 350 bytes left. The timer stack also carries the previous
// timer handler and what hooks INT 1Ch; it gets the same size.
#define TIMER_STACK_SIZE 640
#define VIDEO_SLOT_SIZE 640
#define VIDEO_MAX_ACTIVE 7
#define VIDEO_SLOTS VIDEO_MAX_ACTIVE
#define PRIVATE_STACK_AREA_SIZE (TIMER_STACK_SIZE + VIDEO_SLOTS * VIDEO_SLOT_SIZE)

// The entries' bookkeeping (saved stacks, nesting, scratch words) lies in the PSP's FCB
// area, 5Ch to 7Fh: DOS keeps the PSP with the resident copy and nothing uses that area
// once the program runs, so it takes no room in the resident part. The start-up clears
// it. Offsets in the program's segment.
#define ENTRY_BOOKKEEPING 0x5C
#define ENTRY_BOOKKEEPING_END 0x80

// The INT 2Dh entry runs in the rest of the PSP's command tail, after the answer
// (resident/multiplex_answer.h) that the installer writes there: the installer copies
// its image in when the copy takes a multiplex number, so it too takes no room in the
// resident part.
#define MULTIPLEX_ENTRY 0xC0
#define MULTIPLEX_ENTRY_END 0x100

// Byte written over every stack area at load, so that the deepest use can be read
// back later as the lowest byte that no longer holds it.
#define STACK_PAINT 0xA5

// The 32-bit x87 state (fnsavel / frstorl).
#define X87_AREA_SIZE 108

// Below the x87 area: the caller's FS and GS (GS at the lowest byte), as SAVE_CALLER
// pushes them.
#define CALLER_STATE_SIZE (2 + 2)
