#include "installer/memory_chain.h"
#include "hw/far_record.h"
#include "hw/platform.h"
#include "installer/residency.h"
#include "resident/program_state.h"
#include "transient/resident_copy.h"

namespace {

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

// The block after the one at paragraph; 0 after the last block ('Z'), and after a
// damaged one, with a signature that is neither or a size that leads back below it.
uint16_t next_block(uint16_t paragraph, const MemoryControlBlock& block) {
    if (block.Signature != MoreBlocks) return 0;
    uint16_t next = uint16_t(paragraph + block.Size + 1);
    return next <= paragraph ? 0 : next;
}

// A copy loaded high lives in an upper memory block, which the chain reaches only
// while the upper memory blocks are linked into it: they are linked for the walk, and
// the link is put back as it was. visit sees every block with its paragraph.
template <typename Visit>
void walk_chain(Visit visit) {
    uint16_t paragraph;
    if (!find_chain_start(paragraph)) return;
    uint8_t linked = dos_umb_link();
    dos_set_umb_link(1);
    for (; paragraph != 0;) {
        MemoryControlBlock block = memory_arena_walk(paragraph);
        if (block.Signature != MoreBlocks && block.Signature != LastBlock) break;
        visit(paragraph, block);
        paragraph = next_block(paragraph, block);
    }
    dos_set_umb_link(linked);
}

// A program's own block, the size of our resident part at least, with this build's
// locator before the INT 10h entry and a valid block that names the PSP as its own.
bool holds_copy(uint16_t paragraph, const MemoryControlBlock& block) {
    uint16_t psp = uint16_t(paragraph + 1);
    if (block.Owner != psp || psp == program_psp() || block.Size < resident_paragraphs())
        return false;
    FarAddress state;
    if (locate_resident_block(FarAddress{video_entry_address().Offset, psp}, state) == 0)
        return false;
    return far_get(FAR_FIELD(state, ProgramState, Block.Signature)) == ValidSignature &&
           far_get(FAR_FIELD(state, ProgramState, Block.ResidentPsp)) == psp;
}

}  // namespace

// The last block ('Z') is never freed.
void free_resident_memory(uint16_t owner) {
    walk_chain([owner](uint16_t paragraph, const MemoryControlBlock& block) {
        if (block.Signature == MoreBlocks && block.Owner == owner)
            dos_free_block(uint16_t(paragraph + 1));
    });
}

FarAddress find_copy_in_chain() {
    FarAddress found{0, 0};
    walk_chain([&found](uint16_t paragraph, const MemoryControlBlock& block) {
        if (far_is_null(found) && holds_copy(paragraph, block))
            found = FarAddress{video_entry_address().Offset, uint16_t(paragraph + 1)};
    });
    return found;
}
