// The positions and sizes of the C++ records that the real-mode entries' assembly and
// the installer's interrupt call read, taken from the declarations themselves. This
// file is only compiled to assembly, never linked: each DEFINE leaves a line
// "->NAME value" in that output, which entry_offsets.awk turns into a #define of the
// generated header entry_offsets.h that the .S files include. A record that grows or
// moves a field so moves the assembly's references with it.
#include "hw/multiplex_interrupt.h"
#include "hw/register_frame.h"
#include "resident/multiplex_answer.h"
#include "resident/program_state.h"
#include "resident/resident_locator.h"
#include <cstddef>

#define DEFINE(name, value) asm volatile("\n->" #name " %c0" : : "i"(value))
#define OFFSET(name, record, field) \
    asm volatile("\n->" #name " %c0" : : "i"(offsetof(record, field)))

// The locator's magic as the 32-bit word whose bytes, lowest first, spell it.
constexpr uint32_t locator_magic_word() {
    uint32_t word = 0;
    for (int i = sizeof LocatorMagic - 1; i >= 0; --i) word = word << 8 | uint8_t(LocatorMagic[i]);
    return word;
}

void entry_offsets() {
    // The register frame, as SAVE_CALLER pushes it and the chained call reads it.
    OFFSET(FRAME_EDI, RegisterFrame, EDI);
    OFFSET(FRAME_ESI, RegisterFrame, ESI);
    OFFSET(FRAME_EBP, RegisterFrame, EBP);
    OFFSET(FRAME_ESP, RegisterFrame, ESP);
    OFFSET(FRAME_EBX, RegisterFrame, EBX);
    OFFSET(FRAME_EDX, RegisterFrame, EDX);
    OFFSET(FRAME_ECX, RegisterFrame, ECX);
    OFFSET(FRAME_EAX, RegisterFrame, EAX);
    OFFSET(FRAME_DS, RegisterFrame, DS);
    OFFSET(FRAME_ES, RegisterFrame, ES);
    DEFINE(FRAME_SIZE, sizeof(RegisterFrame));
    // The flags after the frame in the record of a program's own interrupt call. GCC
    // lays a derived record out as its base followed by its own members.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    OFFSET(BIOS_REGS_FLAGS, BiosRegs, Flags);
#pragma GCC diagnostic pop

    // What the entries decide on before any C++ code runs: the multiplex number the
    // INT 2Dh entry answers on, the two options of the INT 10h entry and the Mode X
    // countdown and the sync guard of the INT 08h entry, in the program's state.
    OFFSET(MULTIPLEX_NUMBER_OFFSET, ProgramState, MultiplexNumber);
    OFFSET(SERVICE_ENABLED_OFFSET, ProgramState, Block.Options.Enabled);
    OFFSET(OWN_PM_INTERFACE_OFFSET, ProgramState, Block.Options.OwnProtectedModeInterface);
    OFFSET(MODE_X_COUNTDOWN_OFFSET, ProgramState, Block.ModeXCountdown);
    OFFSET(SYNC_GUARD_OFFSET, ProgramState, Block.Options.SyncGuard);
    OFFSET(SYNC_GUARD_TICKS_OFFSET, ProgramState, SyncGuard.Ticks);
    OFFSET(SYNC_GUARD_SEEN_OFFSET, ProgramState, SyncGuard.Seen);
    OFFSET(SYNCS_HELD_OFFSET, ProgramState, Block.SyncsHeld);

    // The locator record before the INT 10h entry, field by field.
    OFFSET(LOCATOR_MAGIC, ResidentLocator, Magic);
    OFFSET(LOCATOR_BLOCK_OFFSET, ResidentLocator, BlockOffset);
    OFFSET(LOCATOR_BLOCK_SIZE, ResidentLocator, BlockSize);
    DEFINE(RESIDENT_LOCATOR_SIZE, sizeof(ResidentLocator));
    DEFINE(RESIDENT_LOCATOR_MAGIC, locator_magic_word());
    DEFINE(RESIDENT_BLOCK_SIZE, sizeof(ResidentBlock));

    // The parts of the multiplex answer in the PSP that the INT 2Dh entry hands out,
    // and the version it gives.
    DEFINE(MULTIPLEX_HOOKS, MultiplexHooksOffset);
    DEFINE(MULTIPLEX_SIGNATURE, MultiplexSignatureOffset);
    DEFINE(PROGRAM_VERSION, ProgramVersion);

    // The interrupt sharing header that every entry starts with.
    DEFINE(SHARING_HEADER_SIZE, sizeof(SharingHeader));
    OFFSET(SHARING_NEXT_HANDLER, SharingHeader, NextHandler);
}
