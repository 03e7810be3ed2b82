// Read-back of the timing that the CRTC holds, into a mode table record (the
// resident copy's last Mode X record).
#pragma once
#include "timing/capture_registers.h"
#include "timing/timing_record.h"
#include <cstdint>

struct CapturedSize {
    int16_t Width;
    int16_t Height;
};

// The dot clock that the miscellaneous output and the sequencer's clocking mode select:
// the fixed 25.175 or 28.322 MHz clock or the card's synthesiser, halved when the
// sequencer divides the dot clock by 2; 0 for the external clock select 2.
int32_t selected_dot_clock(uint8_t misc, uint8_t clocking_mode);
// The timing the registers hold now. Leaves CRTC 0x00 to 0x07 writable and CRTC 0x03
// bit 7 set.
CapturedSize capture_crtc_timing(ModeEntry& record);
// The same after the Mode X wait: what the program made of mode 13h, the registers it
// left as the re-timing at the mode set wrote them counted as the BIOS set them.
CapturedSize capture_mode_x_timing(ModeEntry& record, const Mode13hSet& set);
