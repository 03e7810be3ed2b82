#include "hw/platform.h"
#include "installer/residency.h"

namespace {

constexpr uint8_t MoreBlocks = 0x4D;  // 'M'

// The walk starts at the first control block that belongs to a program whose PSP
// follows it directly (the command shell's, as DOS lays memory out); the blocks
// before it belong to DOS itself.
bool find_chain_start(uint16_t& paragraph) {
    for (uint16_t p = 0;; ++p) {
        MemoryControlBlock block = memory_arena_walk(p);
        if (block.Signature == MoreBlocks && block.Owner == uint16_t(p + 1)) {
            paragraph = p;
            return true;
        }
        if (p == 0xFFFF) return false;
    }
}

// The last block ('Z') is never freed. A damaged chain, with a signature that is
// neither or a size that leads back below the block, ends the walk instead of freeing
// whatever the garbage names.
void free_blocks_of(uint16_t owner, uint16_t paragraph) {
    for (;;) {
        MemoryControlBlock block = memory_arena_walk(paragraph);
        if (block.Signature != MoreBlocks) return;
        if (block.Owner == owner) dos_free_block(uint16_t(paragraph + 1));
        uint16_t next = uint16_t(paragraph + block.Size + 1);
        if (next <= paragraph) return;
        paragraph = next;
    }
}

}  // namespace

// A copy loaded high lives in an upper memory block, which the chain reaches only
// while the upper memory blocks are linked into it: they are for the walk, and the
// link is put back as it was.
void free_resident_memory(uint16_t owner) {
    uint16_t paragraph;
    if (!find_chain_start(paragraph)) return;
    uint8_t linked = dos_umb_link();
    dos_set_umb_link(1);
    free_blocks_of(owner, paragraph);
    dos_set_umb_link(linked);
}
