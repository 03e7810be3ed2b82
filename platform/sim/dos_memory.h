// DOS's memory arena: the chain of memory control blocks from the first one after
// DOS's own data up to the top of conventional memory, managed as DOS manages it.
#pragma once
#include "hw/platform.h"
#include <cstdint>

namespace sim {

class Pc;

constexpr uint16_t FirstControlBlock = 0x0100;
constexpr uint16_t MemoryTopParagraph = 0xA000;  // the first paragraph above 640 KB
constexpr uint16_t FreeOwner = 0;
constexpr uint16_t DosOwner = 0x0008;  // blocks of DOS itself

MemoryControlBlock read_control_block(const Pc& pc, uint16_t paragraph);
void write_control_block(Pc& pc, uint16_t paragraph, const MemoryControlBlock& block);

// First fit, after joining neighbouring free blocks; returns the data segment or 0.
uint16_t arena_allocate(Pc& pc, uint16_t paragraphs, uint16_t owner);
// Shrinks or grows the block whose data starts at segment; false when it cannot grow.
bool arena_resize(Pc& pc, uint16_t segment, uint16_t paragraphs);
// Marks the block free, as DOS does (neighbours are joined at the next allocation);
// false when segment - 1 holds no control block.
bool arena_free(Pc& pc, uint16_t segment);
// The largest run of free memory in paragraphs, neighbouring free blocks joined.
uint16_t arena_largest_free(const Pc& pc);

}  // namespace sim
