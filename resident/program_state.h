// Every piece of mutable state of one loaded copy of the program, in one place. The
// resident block comes first, followed by the copy's multiplex number; a later run
// finds them in a resident copy at the same offset from its segment as in its own.
// The handlers the vectors held before lie in the entries' sharing headers.
// The platform keeps one per loaded copy and hands out the running copy's with
// program_state() (hw/platform.h).
#pragma once
#include "hw/far_address.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/voodoo.h"
#include "resident/resident_block.h"
#include "resident/standard_vbe_modes.h"
#include "resident/sync_guard.h"
#include "timing/capture_registers.h"
#include <cstddef>
#include <cstdint>

struct __attribute__((packed)) ProgramState {
    ResidentBlock Block;
    uint8_t MultiplexNumber;  // the INT 2Dh number the copy answers on
    // Word-aligned whatever the block before it holds: the list is written a word at a time.
    // The VBE slots' modes, the standard numbers, and the end mark.
    uint16_t ModeNumberList[ModeSlots + StandardModeCount + 1] __attribute__((aligned(2)));
    ModeInfoBlock ModeInfoBuffer;
    FarAddress DbcsLeadTable;
    uint8_t DbcsQueryStatus;
    VoodooState Voodoo;
    // The VBE mode that the system's 4F02h set and that is still in effect: the number
    // the program asked for with its linear frame buffer and keep-memory bits, as 4F03h
    // gives it back; NoVbeModeInEffect after any other mode set.
    uint16_t VbeModeInEffect;
    // The scan lines of the text mode in effect at its BIOS timing (400 for mode 3), the
    // height its fonts' rows are counted in; 0 unless the hook re-timed a text mode.
    uint16_t TextLines;
    // The registers of the last mode 13h set, for the capture after the Mode X wait.
    Mode13hSet Mode13h;
    SyncGuardState SyncGuard;
};
constexpr uint16_t NoVbeModeInEffect = 0;
static_assert(offsetof(ProgramState, MultiplexNumber) == sizeof(ResidentBlock),
              "the multiplex number follows the block");
