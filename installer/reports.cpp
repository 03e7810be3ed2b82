// The console reports, all from the running copy's ResidentBlock, and the usage text.
#include "installer/reports.h"
#include "hw/platform.h"
#include "hw/video_bios.h"
#include "installer/option_table.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/capture.h"
#include "timing/frequency.h"
#include "timing/range_check.h"
#include "timing/vga_pictures.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/rate_text.h"
#include <cstdint>

namespace {

// How the reports show a flag that holds 0 or 1.
const char* flag_text(uint8_t flag) { return flag != 0 ? "on" : "off"; }

// A page of a report waits for a key only on the console: output redirected to a file
// ("-l > LIST.TXT") shows no page to wait over, and the run must end on its own.
void end_page() {
    if (output_is_console() != 0) wait_key();
}

// The installer runs once and alone: its records live in its data rather than on its
// stack, which interrupt handlers share.
TimingRecord shown_timing;
ModeEntry held_timing;

// While the sync guard holds the syncs off, the CRTC still holds the program's timing
// that it judged: what the tube would get, read back now.
void print_held_syncs() {
    capture_crtc_timing(held_timing);
    mode_entry_to_timing(shown_timing, held_timing);
    TimingRates rates = timing_rates(shown_timing);
    console_print("Syncs held off: a program's timing of line rate ");
    print_tenths(rates.LineHz);
    console_print(" Hz, frame rate ");
    print_hundredths(rates.FrameHz);
    console_print(" Hz is outside the monitor's range\n");
}

}  // namespace

void print_status() {
    video_set_mode(TextMode80x25);
    print_status_lines();
}

void print_status_lines() {
    const ResidentOptions& options = program_state().Block.Options;
    console_print("Status:-\n");
    for (uint8_t i = 0; i < OptionRowCount; ++i) {
        const OptionRow& row = OptionRows[i];
        if (!option_available(row)) continue;
        int16_t value = option_field(options, row);
        if (row.Kind == OptionKind::Toggle)
            console_print("\t %s = %s\n", row.Label, flag_text(uint8_t(value)));
        else
            console_print("\t %s = %d%s\n", row.Label, int(value), row.Unit);
    }
    print_monitor_in_force("\t monitor = ");
}

void print_mode_list() {
    const ModeTable& modes = program_state().Block.Modes;
    print_monitor_in_force("Modes made for the monitor ");
    uint16_t n = 0;
    while (n < ModeSlots && modes.Slot[n].ModeNumber != NoMode) {
        const ModeEntry& entry = modes.Slot[n];
        console_print("\n\n");
        if (entry.ModeNumber >= FirstAddedMode) {
            console_print("Quorvel mode %x [%d x %d %d]\n", unsigned(entry.ModeNumber),
                          int(entry.Width), int(entry.Height), int(entry.BitsPerPixel));
            console_print("Horz HZ...... %lu\n", uint32_t(entry.HorzHZ));
            console_print("Vert HZ...... %lu\n", uint32_t(entry.VertHZ));
            if (mode_withheld(entry)) console_print("Withheld..... not offered\n");
        } else {
            console_print("original VESA mode %x [%d x %d]\n", unsigned(entry.ModeNumber),
                          int(entry.Width), int(entry.Height));
        }
        end_page();
        ++n;
    }
    // Each added timing takes a pair of slots, one per pixel depth.
    console_print("\nFree space left for %d modes\n", int((ModeSlots - n) >> 1));
    end_page();
}

void print_last_modex() {
    const ModeEntry& last = program_state().Block.Modes.Slot[LastModeXSlot];
    console_print("Last ModeX Mode Information\n");
    console_print("Actual Width. %d\n", int(last.Width));
    console_print("Actual Height %d\n", int(last.Height));
    console_print("HTotal....... %d\n", int(last.HTotal));
    console_print("HDispEnd..... %d\n", int(last.HDispEnd));
    console_print("HBlankStart.. %d\n", int(last.HBlankStart));
    console_print("HSyncStart... %d\n", int(last.HSyncStart));
    console_print("HSyncEnd..... %d\n", int(last.HSyncEnd));
    console_print("HBlankEnd.... %d\n", int(last.HBlankEnd));
    console_print("VTotal....... %d\n", int(last.VTotal));
    console_print("VDispEnd..... %d\n", int(last.VDispEnd));
    console_print("VBlankStart.. %d\n", int(last.VBlankStart));
    console_print("VSyncStart... %d\n", int(last.VSyncStart));
    console_print("VSyncEnd..... %d\n", int(last.VSyncEnd));
    console_print("VBlankEnd.... %d\n", int(last.VBlankEnd));
    console_print("DoubleScan... %d\n", int(last.DoubleScan));
    console_print("Interlace.... %d\n", int(last.Interlace));
    console_print("DotClockHZ... %lu\n", uint32_t(last.DotClockHZ));
    // What the monitor received, reckoned here from the captured clock and totals so
    // that the resident copy does no frequency arithmetic; a captured frame is whole.
    console_print("Horz HZ...... %lu\n", uint32_t(horizontal_frequency(last.DotClockHZ, last.HTotal)));
    console_print("Vert HZ...... %lu\n",
                  uint32_t(vertical_frequency(last.DotClockHZ, last.HTotal, last.VTotal, 0)));
    // The re-timing's choice, from the table the copy holds: its timing of the size,
    // else the one made for it, else mode 13h's.
    if (last.Width != 0 && find_timing(shown_timing, last.Width, last.Height) == 0 &&
        find_made_timing(shown_timing, last.Width, last.Height) == 0) {
        const PictureSize& fallback = vga_mode_picture(ModeXBase);
        console_print("Shown with... the %dx%d fallback: no timing holds this size\n",
                      int(fallback.Width), int(fallback.Height));
    }
    if (program_state().Block.SyncsHeld == SYNCS_HELD) print_held_syncs();
    end_page();
}

// Each option's lines in the usage order, a row's or a command's.
void print_usage() {
    console_print("Usage:TSR\t[options]\nOptions:-\n");
    for (const char* letter = UsageOrder; *letter != '\0'; ++letter) {
        if (const OptionRow* row = find_option_row(*letter)) {
            console_print("%s", row->Usage);
            continue;
        }
        for (uint8_t i = 0; i < CommandUsageCount; ++i)
            if (CommandUsages[i].Letter == *letter) console_print("%s", CommandUsages[i].Usage);
    }
}
