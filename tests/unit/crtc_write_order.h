// The order of the CRTC timing writes, which every re-timing sequence repeats as one
// block. CRTC 0x11 bit 7 write-protects 0x00 to 0x07, so 0x11 is opened first and
// gets the vertical sync end last; each bit that overflows into 0x05, 0x07 or 0x09 is
// a read and a write of its own, right after the low byte it belongs to. The values
// of these writes for the 640x200 timing are pinned with the CRTC programming.
#pragma once
#include "tests/unit/register_writes.h"

inline const RegisterOrder CrtcTimingOrder =
    C(0x11) +                      // unprotect
    C(0x00) + C(0x01) + C(0x02) +  // total, display end, blanking start
    C(0x03) + C(0x05) +            // blanking end, its bit 5
    C(0x04) + C(0x05) +            // sync start and end
    C(0x06) + C(0x07) + C(0x07) +  // vertical total, bits 8 and 9
    C(0x12) + C(0x07) + C(0x07) +  // vertical display end, bits 8 and 9
    C(0x15) + C(0x07) + C(0x09) +  // vertical blanking start, bits 8 and 9
    C(0x16) +                      // vertical blanking end
    C(0x10) + C(0x07) +            // vertical sync start, bits 8 and 9 at once
    C(0x11) +                      // vertical sync end
    C(0x09);                       // double scan off

// The card's extension registers with the high bits, right after the standard ones.
inline const RegisterOrder ExtendedCrtcOrder = C(0x1A) + C(0x1B);
