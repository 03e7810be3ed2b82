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

}  // namespace

void free_resident_memory(uint16_t owner) {
    uint16_t paragraph;
    if (!find_chain_start(paragraph)) return;
    // The last block ('Z') is never freed. A damaged chain, with a signature that is
    // neither or a size that leads back below the block, ends the walk instead of
    // freeing whatever the garbage names.
    for (;;) {
        MemoryControlBlock block = memory_arena_walk(paragraph);
        if (block.Signature != MoreBlocks) return;
        if (block.Owner == owner) dos_free_block(uint16_t(paragraph + 1));
        uint16_t next = uint16_t(paragraph + block.Size + 1);
        if (next <= paragraph) return;
        paragraph = next;
    }
}
