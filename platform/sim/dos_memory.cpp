#include "platform/sim/dos_memory.h"
#include "platform/sim/pc.h"
#include "platform/sim/sim_fault.h"

namespace sim {
namespace {

constexpr uint32_t OwnerOffset = 1;
constexpr uint32_t SizeOffset = 3;

uint32_t linear(uint16_t paragraph) { return uint32_t(paragraph) << 4; }

bool is_block(const MemoryControlBlock& block) {
    return block.Signature == MoreBlocks || block.Signature == LastBlock;
}

uint16_t next_of(uint16_t paragraph, const MemoryControlBlock& block) {
    return uint16_t(paragraph + block.Size + 1);
}

// Calls visit(paragraph, block) for every block of the chain; visit returns false to stop.
template <typename Visit>
void walk(const Pc& pc, Visit visit) {
    uint16_t paragraph = FirstControlBlock;
    for (;;) {
        MemoryControlBlock block = read_control_block(pc, paragraph);
        if (!is_block(block)) throw Fault("the memory control block chain is damaged");
        if (!visit(paragraph, block) || block.Signature == LastBlock) return;
        paragraph = next_of(paragraph, block);
    }
}

// Takes the free blocks that follow a block into it (in the caller's copy of its
// control block).
void absorb_following_free(const Pc& pc, uint16_t paragraph, MemoryControlBlock& block) {
    while (block.Signature == MoreBlocks) {
        MemoryControlBlock next = read_control_block(pc, next_of(paragraph, block));
        if (next.Owner != FreeOwner) return;
        block.Size = uint16_t(block.Size + next.Size + 1);
        block.Signature = next.Signature;
    }
}

// Joins every free block with the free blocks that follow it, as DOS's allocator does.
void join_free_blocks(Pc& pc) {
    walk(pc, [&pc](uint16_t paragraph, MemoryControlBlock& block) {
        if (block.Owner != FreeOwner) return true;
        absorb_following_free(pc, paragraph, block);
        write_control_block(pc, paragraph, block);
        return true;
    });
}

// Cuts block down to paragraphs; the rest becomes a free block after it.
void split(Pc& pc, uint16_t paragraph, MemoryControlBlock& block, uint16_t paragraphs) {
    if (block.Size <= paragraphs) return;
    MemoryControlBlock rest{block.Signature, FreeOwner, uint16_t(block.Size - paragraphs - 1)};
    block.Signature = MoreBlocks;
    block.Size = paragraphs;
    write_control_block(pc, paragraph, block);
    write_control_block(pc, next_of(paragraph, block), rest);
}

}  // namespace

MemoryControlBlock read_control_block(const Pc& pc, uint16_t paragraph) {
    return MemoryControlBlock{pc.read8(linear(paragraph)),
                              pc.read16(linear(paragraph) + OwnerOffset),
                              pc.read16(linear(paragraph) + SizeOffset)};
}

void write_control_block(Pc& pc, uint16_t paragraph, const MemoryControlBlock& block) {
    pc.write8(linear(paragraph), block.Signature);
    pc.write16(linear(paragraph) + OwnerOffset, block.Owner);
    pc.write16(linear(paragraph) + SizeOffset, block.Size);
}

uint16_t arena_allocate(Pc& pc, uint16_t paragraphs, uint16_t owner) {
    join_free_blocks(pc);
    uint16_t found = 0;
    walk(pc, [&](uint16_t paragraph, MemoryControlBlock& block) {
        if (block.Owner != FreeOwner || block.Size < paragraphs) return true;
        split(pc, paragraph, block, paragraphs);
        block.Owner = owner;
        write_control_block(pc, paragraph, block);
        found = uint16_t(paragraph + 1);
        return false;
    });
    return found;
}

bool arena_resize(Pc& pc, uint16_t segment, uint16_t paragraphs) {
    uint16_t paragraph = uint16_t(segment - 1);
    MemoryControlBlock block = read_control_block(pc, paragraph);
    if (!is_block(block)) return false;
    // The free blocks that follow are taken in first, as DOS does, so that a block can
    // grow into them and a shrunk block leaves one free block behind it.
    absorb_following_free(pc, paragraph, block);
    if (paragraphs > block.Size) return false;
    split(pc, paragraph, block, paragraphs);
    write_control_block(pc, paragraph, block);
    return true;
}

bool arena_free(Pc& pc, uint16_t segment) {
    uint16_t paragraph = uint16_t(segment - 1);
    MemoryControlBlock block = read_control_block(pc, paragraph);
    if (!is_block(block)) return false;
    block.Owner = FreeOwner;
    write_control_block(pc, paragraph, block);
    return true;
}

uint16_t arena_largest_free(const Pc& pc) {
    uint32_t largest = 0, run = 0;
    bool in_run = false;
    walk(pc, [&](uint16_t, MemoryControlBlock& block) {
        if (block.Owner != FreeOwner) {
            in_run = false;
            return true;
        }
        run = in_run ? run + block.Size + 1 : block.Size;
        in_run = true;
        if (run > largest) largest = run;
        return true;
    });
    return uint16_t(largest);
}

}  // namespace sim
