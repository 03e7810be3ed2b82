// The one thing the re-timing sequences ask of the layer above them: the timing to
// program for a picture size. The mode table supplies it (resident/mode_table.cpp).
#pragma once
#include "timing/timing_record.h"
#include <cstdint>

// 1 with the added entry's timing of that size, 0 with the table's fallback timing
// (DefaultTiming unless a monitor's timings replaced it).
uint16_t find_timing(TimingRecord& timing, int16_t width, int16_t height);
// The timing of a VGA mode record (timing/vga_pictures.h), the family's own.
void find_vga_timing(TimingRecord& timing, uint8_t record);
// 1 with the timing made for a Mode X picture of that size, else the smallest made one
// at least as wide and as tall; 0 when none is.
uint16_t find_made_timing(TimingRecord& timing, int16_t width, int16_t height);
