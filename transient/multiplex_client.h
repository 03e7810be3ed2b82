// The asking side of the multiplex interrupt INT 2Dh (hw/multiplex_interrupt.h): finding
// a resident copy of this program wherever it sits in the chains, a free multiplex
// number for a new one, and where a copy's entries are.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

// What a scan of every multiplex number found.
struct MultiplexScan {
    uint16_t CopySegment;  // the segment of the copy that answered, 0 when none did
    uint8_t CopyNumber;    // its multiplex number
    bool FreeFound;        // whether some number answered as free
    uint8_t FreeNumber;    // the first number that did
};

// Asks every multiplex number from 00h up, as other resident programs do it, until a
// copy with this program's signature answers. Finds nothing while INT 2Dh is 0:0.
MultiplexScan multiplex_scan();
// Where the program on multiplex number `number` has its entry for `vector`, from its
// hook list (function 04h); 0 when it gives no list or the list lacks the vector.
uint16_t multiplex_hooked_entry(uint8_t number, uint8_t vector, FarAddress& entry);
