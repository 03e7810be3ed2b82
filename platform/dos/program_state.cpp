// The program's one ProgramState, in its uninitialised data (zero at start), and the
// card's part of it. The INT 2Dh entry reaches its multiplex number in it by a fixed
// offset, and the locator record before the INT 10h entry gives companions its
// offset and block size.
#include "resident/program_state.h"
#include "platform/dos/entry_layout.h"
#include "resident/multiplex_answer.h"
#include "resident/resident_locator.h"

extern "C" ProgramState program_state_data;
ProgramState program_state_data;

static_assert(offsetof(ProgramState, MultiplexNumber) == MULTIPLEX_NUMBER_OFFSET,
              "multiplex_entry.S compares AH with this offset");
static_assert(offsetof(ProgramState, Block.Options.Enabled) == SERVICE_ENABLED_OFFSET &&
                  offsetof(ProgramState, Block.Options.OwnProtectedModeInterface) ==
                      OWN_PM_INTERFACE_OFFSET,
              "entries.S reads the options by these offsets");
static_assert(offsetof(ProgramState, Block.ModeXCountdown) == MODE_X_COUNTDOWN_OFFSET,
              "entries.S reads the countdown by this offset");
static_assert(sizeof(ResidentBlock) == RESIDENT_BLOCK_SIZE, "entries.S states the block size");
static_assert(sizeof(ResidentLocator) == RESIDENT_LOCATOR_SIZE, "entries.S lays out the locator");
static_assert(MultiplexAnswerOffset + offsetof(MultiplexAnswer, Hooks) == MULTIPLEX_HOOKS &&
                  MultiplexAnswerOffset + offsetof(MultiplexAnswer, Signature) ==
                      MULTIPLEX_SIGNATURE,
              "multiplex_entry.S hands out the answer's parts by these offsets");
static_assert(MultiplexAnswerOffset + sizeof(MultiplexAnswer) <= MULTIPLEX_ENTRY,
              "the INT 2Dh entry follows the answer in the PSP");

// In the installer's part of the image: nothing of the resident copy refers to it.
VbeInfoBlock vbe_info_buffer_data;

ProgramState& program_state() { return program_state_data; }
VbeInfoBlock& vbe_info_buffer() { return vbe_info_buffer_data; }
VoodooState& voodoo_state() { return program_state_data.Voodoo; }
