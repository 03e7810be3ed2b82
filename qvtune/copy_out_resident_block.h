// The resident QUORVEL copy as a companion program finds it: through the multiplex
// interrupt first, and through the INT 10h vector when no copy answers there; either
// way by the locator record right before the copy's INT 10h entry.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

// 1 with the address of the copy's state (its block first) when the copy found
// carries a locator of this build's block layout and the copy's block was copied out into
// this program's state, as a reconfiguration takes it; 0 when it was not.
uint16_t copy_out_resident_block(FarAddress& resident_state);
