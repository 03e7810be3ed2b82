// The resident block of a first installation, before the command line is applied.
#pragma once
#include <cstdint>
#include "resident/resident_block.h"

// Leaves the mode table and the display state as they are.
void resident_block_defaults(ResidentBlock& block, uint16_t psp);
