// How a new copy joins the interrupt chains: the multiplex number it answers on, and
// the sharing headers by which every copy's entries chain on.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

// Takes `number` for the running copy and writes its answer into its PSP.
void take_multiplex_number(uint8_t number);

// The handler that an entry's sharing header chains to, in this copy or another.
FarAddress next_handler(FarAddress entry);
void set_next_handler(FarAddress entry, FarAddress next);
