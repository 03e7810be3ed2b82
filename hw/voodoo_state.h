// The card's register window and stride doubling flag; each loaded copy keeps its own.
#pragma once
#include <cstdint>

struct __attribute__((packed)) VoodooState {
    uint16_t VoodooIoBase;   // 0 until detection succeeds
    uint16_t StrideDoubled;  // 1 while the desktop stride register holds twice the stride
};

VoodooState& voodoo_state();
