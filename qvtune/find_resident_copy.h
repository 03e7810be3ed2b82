// The resident QUORVEL copy as a companion program finds it: through the INT 10h
// vector and the locator record right before the entry it points at.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

// 1 with the address of the copy's state (its block first) when the vector leads to
// a locator of this build's block layout; 0 when it does not.
uint16_t find_resident_copy(FarAddress& resident_state);
