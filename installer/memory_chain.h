// DOS's chain of memory control blocks as the installer walks it: to free a resident
// copy's blocks, and to find a copy that neither the multiplex interrupt nor the
// INT 10h vector leads to.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

// Frees every DOS memory block owned by the program whose PSP is at owner.
void free_resident_memory(uint16_t owner);
// The INT 10h entry of a resident copy of this build that some block of the chain
// holds, other than the running copy; 0:0 when none does.
FarAddress find_copy_in_chain();
