// The DOS side of installing and removing a resident copy.
#pragma once
#include <cstdint>

// Asks DOS for its DBCS lead-byte table; the resident copy's VGA hook reads it.
void read_dbcs_table();
// Frees every DOS memory block owned by the program whose PSP is at owner.
void free_resident_memory(uint16_t owner);
// Ends the program with exit code 1, keeping it from its PSP up to just past the
// current stack position.
[[noreturn]] void stay_resident();
