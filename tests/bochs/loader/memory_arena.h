// The DOS memory arena: a chain of memory control blocks, each one paragraph long
// and followed by its block: signature 'M' (more follow) or 'Z' (the last), the
// owner's PSP segment (0: free, 8: the system), the size in paragraphs, and from
// offset 8 the owner's name. Functions take and return the segment of a block's
// data, one paragraph after its control block, as DOS does.
#pragma once
#include <cstdint>

constexpr uint16_t ArenaFreeOwner = 0;
constexpr uint16_t ArenaSystemOwner = 8;

// Lays out one free block from first up to (not including) end.
void arena_init(uint16_t first, uint16_t end);
uint16_t arena_first();
// First fit. Returns the data segment, or 0 with the largest free block in largest.
uint16_t arena_allocate(uint16_t paragraphs, uint16_t owner, uint16_t& largest);
// False when segment is not the data of a block.
bool arena_free(uint16_t segment);
// Shrinks or grows in place into a free block that follows; on failure largest
// receives the most the block could have.
bool arena_resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest);
void arena_free_owned(uint16_t owner);
void arena_set_owner(uint16_t segment, uint16_t owner, const char* name);
// Paragraphs of the block whose data starts at segment.
uint16_t arena_size(uint16_t segment);
