// The card's own VESA modes and the standard VESA timings its BIOS programs for them.
#pragma once
#include <cstdint>

namespace sim {

struct VesaTiming {
    uint32_t clock_hz;
    uint16_t h_active, h_sync_start, h_sync_end, h_total;  // pixels
    uint16_t v_active, v_sync_start, v_sync_end, v_total;  // lines
    bool hsync_negative, vsync_negative;
};

struct VesaMode {
    uint16_t number;
    uint16_t width, height;
    uint8_t bits_per_pixel;
    const VesaTiming* timing;
};

// Null for a number the BIOS does not have.
const VesaMode* find_vesa_mode(uint16_t number);
// All modes, in the order of the BIOS's mode list.
const VesaMode* vesa_modes(uint16_t& count);
uint16_t vesa_bytes_per_line(const VesaMode& mode);

}  // namespace sim
