// The resident QUORVEL copy as both programs reach it: found through the multiplex
// interrupt first and through the INT 10h vector when no copy answers there, either
// way by the locator record right before the copy's INT 10h entry; its block copied out
// in one piece and written back around what its handlers keep changing.
#pragma once
#include "hw/far_address.h"
#include "transient/multiplex_client.h"
#include <cstdint>

// 1 with the address of the copy's state (its block first) when a locator of this
// build's block layout lies right before entry, the copy's INT 10h entry.
uint16_t locate_resident_block(FarAddress entry, FarAddress& resident_state);
// 1 with the address of the copy's state (its block first) when the copy that scan
// found, or else the one the INT 10h vector leads to, carries a locator of this build's
// block layout; 0 when there is none.
uint16_t find_resident_copy(const MultiplexScan& scan, FarAddress& resident_state);
// Copies the resident copy's block over the running copy's, in one piece; 1 when it
// carries the block's signature (a copy of this program), 0 when it does not.
uint16_t copy_block_out(FarAddress resident_state);
// Writes the running copy's block back into the resident copy, except what the
// resident copy's handlers keep changing.
void write_block_back(FarAddress resident_state);
// find_resident_copy after a scan of its own, then copy_block_out: 1 with the address
// of the copy's state when both succeeded, as a reconfiguration takes the block.
uint16_t copy_out_resident_block(FarAddress& resident_state);
