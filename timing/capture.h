// Read-back of the timing that the CRTC holds, into a mode table record (the
// resident copy's last Mode X record).
#pragma once
#include "timing/timing_record.h"
#include <cstdint>

struct CapturedSize {
    int16_t Width;
    int16_t Height;
};

// Leaves CRTC 0x00 to 0x07 writable and CRTC 0x03 bit 7 set.
CapturedSize capture_crtc_timing(ModeEntry& record);
