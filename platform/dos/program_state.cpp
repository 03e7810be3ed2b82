// The program's one ProgramState, in its uninitialised data (zero at start), and the
// card's part of it. The INT 2Dh entry reaches its multiplex number in it by a fixed
// offset, and the locator record before the INT 10h entry gives companions its
// offset and block size (both generated from the declarations: entry_offsets.cpp).
#include "resident/program_state.h"
#include "platform/dos/entry_layout.h"
#include "resident/multiplex_answer.h"

ProgramState program_state_data;

// The card's part under a symbol of its own, at the offset the declaration gives it.
[[gnu::used]] static void define_voodoo_state_symbol() {
    asm(".globl program_voodoo_state\n.set program_voodoo_state, program_state_data + %c0"
        :
        : "i"(offsetof(ProgramState, Voodoo)));
}

static_assert(MultiplexAnswerOffset + sizeof(MultiplexAnswer) <= MULTIPLEX_ENTRY,
              "the INT 2Dh entry follows the answer in the PSP");

// In the installer's part of the image: nothing of the resident copy refers to it.
VbeInfoBlock vbe_info_buffer_data;

VbeInfoBlock& vbe_info_buffer() { return vbe_info_buffer_data; }
