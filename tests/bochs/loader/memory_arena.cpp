#include "memory_arena.h"
#include "console.h"
#include "far_memory.h"

namespace {

constexpr uint16_t SignatureOffset = 0;
constexpr uint16_t OwnerOffset = 1;
constexpr uint16_t SizeOffset = 3;
constexpr uint16_t NameOffset = 8;
constexpr uint16_t NameBytes = 8;
constexpr uint8_t MoreBlocks = 'M';
constexpr uint8_t LastBlock = 'Z';

uint16_t first_block;

uint8_t signature(uint16_t mcb) { return far::read8(mcb, SignatureOffset); }
uint16_t owner(uint16_t mcb) { return far::read16(mcb, OwnerOffset); }
uint16_t size(uint16_t mcb) { return far::read16(mcb, SizeOffset); }
bool is_block(uint16_t mcb) { return signature(mcb) == MoreBlocks || signature(mcb) == LastBlock; }
uint16_t next(uint16_t mcb) { return uint16_t(mcb + size(mcb) + 1); }

void write_block(uint16_t mcb, uint8_t sig, uint16_t who, uint16_t paragraphs) {
    far::write8(mcb, SignatureOffset, sig);
    far::write16(mcb, OwnerOffset, who);
    far::write16(mcb, SizeOffset, paragraphs);
    far::fill(mcb, 5, 0, 16 - 5);
}

void broken(uint16_t mcb) {
    console_text("!arena: chain broken at ");
    console_hex(mcb, 4);
    console_text("\r\n");
}

// Keeps the rule that no two free blocks are neighbours.
void coalesce() {
    for (uint16_t mcb = first_block; signature(mcb) == MoreBlocks;) {
        uint16_t following = next(mcb);
        if (!is_block(following)) return broken(following);
        if (owner(mcb) == ArenaFreeOwner && owner(following) == ArenaFreeOwner) {
            write_block(mcb, signature(following), ArenaFreeOwner,
                        uint16_t(size(mcb) + size(following) + 1));
        } else {
            mcb = following;
        }
    }
}

// Cuts an allocated block down to paragraphs and gives the rest back as a free block.
void split(uint16_t mcb, uint16_t paragraphs) {
    uint16_t total = size(mcb);
    if (total <= paragraphs) return;
    uint16_t rest = uint16_t(mcb + paragraphs + 1);
    write_block(rest, signature(mcb), ArenaFreeOwner, uint16_t(total - paragraphs - 1));
    far::write8(mcb, SignatureOffset, MoreBlocks);
    far::write16(mcb, SizeOffset, paragraphs);
    coalesce();
}

}  // namespace

void arena_init(uint16_t first, uint16_t end) {
    first_block = first;
    write_block(first, LastBlock, ArenaFreeOwner, uint16_t(end - first - 1));
}

uint16_t arena_first() { return first_block; }

uint16_t arena_allocate(uint16_t paragraphs, uint16_t who, uint16_t& largest) {
    largest = 0;
    for (uint16_t mcb = first_block;; mcb = next(mcb)) {
        if (!is_block(mcb)) {
            broken(mcb);
            return 0;
        }
        if (owner(mcb) == ArenaFreeOwner) {
            if (size(mcb) >= paragraphs) {
                far::write16(mcb, OwnerOffset, who);
                split(mcb, paragraphs);
                return uint16_t(mcb + 1);
            }
            if (size(mcb) > largest) largest = size(mcb);
        }
        if (signature(mcb) == LastBlock) return 0;
    }
}

bool arena_free(uint16_t segment) {
    uint16_t mcb = uint16_t(segment - 1);
    if (!is_block(mcb)) return false;
    far::write16(mcb, OwnerOffset, ArenaFreeOwner);
    coalesce();
    return true;
}

bool arena_resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest) {
    uint16_t mcb = uint16_t(segment - 1);
    if (!is_block(mcb)) return false;
    uint16_t available = size(mcb);
    uint16_t following = next(mcb);
    bool merge = signature(mcb) == MoreBlocks && owner(following) == ArenaFreeOwner;
    if (merge) available = uint16_t(available + size(following) + 1);
    if (available < paragraphs) {
        largest = available;
        return false;
    }
    if (merge) {
        far::write8(mcb, SignatureOffset, signature(following));
        far::write16(mcb, SizeOffset, available);
    }
    split(mcb, paragraphs);
    return true;
}

void arena_free_owned(uint16_t who) {
    for (uint16_t mcb = first_block;; mcb = next(mcb)) {
        if (!is_block(mcb)) return broken(mcb);
        if (owner(mcb) == who) far::write16(mcb, OwnerOffset, ArenaFreeOwner);
        if (signature(mcb) == LastBlock) break;
    }
    coalesce();
}

void arena_set_owner(uint16_t segment, uint16_t who, const char* name) {
    uint16_t mcb = uint16_t(segment - 1);
    far::write16(mcb, OwnerOffset, who);
    for (uint16_t i = 0; i < NameBytes; ++i) {
        far::write8(mcb, uint16_t(NameOffset + i), uint8_t(*name));
        if (*name) ++name;
    }
}

uint16_t arena_size(uint16_t segment) { return size(uint16_t(segment - 1)); }
