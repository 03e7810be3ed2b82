#include "qvtune/resident_list.h"
#include "hw/platform.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/rate_text.h"
#include "transient/resident_copy.h"
#include "qvtune/qvtune.h"
#include "qvtune/tune_report.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/modeline.h"
#include "timing/range_check.h"

namespace {

constexpr uint32_t HzPerMegahertz = 1000000;
constexpr uint16_t MegahertzDecimals = 6;

TimingRecord timing;
Modeline modeline;

// The clock in MHz with six decimals, as modeline generators write it.
void print_megahertz(uint32_t hz) {
    console_print("%lu.", hz / HzPerMegahertz);
    uint32_t rest = hz % HzPerMegahertz;
    for (uint32_t unit = HzPerMegahertz / 10; unit != 0; unit /= 10) {
        console_print("%c", char('0' + rest / unit));
        rest %= unit;
    }
}

void print_modeline(const TimingRecord& t) {
    timing_to_modeline(t, modeline);
    console_print("Modeline \"%dx%d\" ", t.Width, t.Height);
    print_megahertz(uint32_t(modeline.ClockHz));
    console_print(" %d %d %d %d %d %d %d %d %chsync %cvsync%s%s\n", modeline.HDisplay,
                  modeline.HSyncStart, modeline.HSyncEnd, modeline.HTotal, modeline.VDisplay,
                  modeline.VSyncStart, modeline.VSyncEnd, modeline.VTotal,
                  modeline.HSyncPositive ? '+' : '-', modeline.VSyncPositive ? '+' : '-',
                  modeline.Interlace ? " interlace" : "", modeline.DoubleScan ? " doublescan" : "");
}

void print_mode(const ModeEntry& entry) {
    timing = TimingRecord{};
    mode_entry_to_timing(timing, entry);
    TimingRates rates = timing_rates(timing);
    console_print("%xh %dx%d, %d bits per pixel: line rate ", entry.ModeNumber, entry.Width,
                  entry.Height, int16_t(entry.BitsPerPixel));
    print_tenths(rates.LineHz);
    console_print(" Hz, %s rate ", timing.Interlace ? "field" : "frame");
    print_hundredths(rates.FrameHz);
    console_print(" Hz, %s\n", timing.Interlace ? "interlaced" : "progressive");
    print_quorvel_line(timing);
    print_modeline(timing);
}

}  // namespace

int list_resident_modes() {
    FarAddress resident_state{0, 0};
    if (copy_out_resident_block(resident_state) == 0) {
        console_print("No resident QUORVEL found: run QUORVEL first.\n");
        return TuneRefused;
    }
    console_print("The modes of the resident QUORVEL\n");
    print_monitor_in_force("made for the monitor ");
    for (uint16_t slot = 0; slot < ModeSlots; ++slot) {
        const ModeEntry& entry = program_state().Block.Modes.Slot[slot];
        if (entry.ModeNumber == NoMode) break;
        if (entry.ModeNumber >= FirstAddedMode) print_mode(entry);
    }
    return TuneDone;
}
