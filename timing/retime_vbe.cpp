#include "hw/pll.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "resident/mode_table.h"
#include "timing/crtc_timing.h"
#include "timing/retime.h"
#include "timing/tune_timing.h"

static constexpr int16_t HBlankEndBeforeTotal = 8;   // pixels
static constexpr int16_t VBlankEndBeforeTotal = 1;   // lines

// The card's VBE modes blank from the sync pulse to one character before the line's
// end, and from the picture's last line to the frame's last line, whatever the record
// holds. Double scan and interlace are the video processor's work here: its half mode,
// a doubled stride and a doubled screen height.
uint16_t retime_vbe_mode(int16_t width, int16_t height, int16_t center_x, int16_t center_y,
                         int16_t sync_delay, int16_t disp_delay) {
    TimingRecord timing;
    PllSetting setting;
    find_timing(timing, width, height);
    tune_timing(timing, setting, center_x, center_y);
    timing.HBlankStart = timing.HSyncStart;
    timing.HBlankEnd = int16_t(timing.HTotal - HBlankEndBeforeTotal);
    timing.VBlankStart = timing.VDispEnd;
    timing.VBlankEnd = int16_t(timing.VTotal - VBlankEndBeforeTotal);

    voodoo_setup_vga_init();
    crtc_unprotect();
    program_crtc_timing(timing, sync_delay, disp_delay);
    program_extended_crtc(timing);
    voodoo_set_half_mode(timing.DoubleScan);
    voodoo_set_stride_doubling(timing.Interlace);
    set_sync_polarity(timing.HSyncNegative, timing.VSyncNegative);
    voodoo_set_dac_mode(0);
    pll_program(setting);
    voodoo_set_screen_size(timing);
    crtc_protect();
    return 1;
}
