/*
 * Fetches the resident copy's block into program_state, then walks its mode table slot by slot and
 * prints the added modes. Each entry is turned back into a timing record, from which come its
 * rates and the two lines that reproduce it. The block must be copied out before the table is
 * read; when that yields nothing, the list ends with TuneRefused.
 */
#include "qvtune/resident_list.h"
#include "hw/platform.h"
#include "qvtune/qvtune.h"
#include "qvtune/scratch.h"
#include "qvtune/tune_report.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/range_check.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/rate_text.h"
#include "transient/resident_copy.h"

namespace {

TimingRecord& timing = scratch.Step.ListedTiming;

void print_mode(const ModeEntry& entry) {
    // Cleared first, so that nothing of the mode listed before can stay in the shared record.
    timing = TimingRecord{};
    mode_entry_to_timing(timing, entry);
    TimingRates rates = timing_rates(timing);
    console_print("%xh %dx%d, %d bits per pixel: line rate ", entry.ModeNumber, entry.Width,
                  entry.Height, int16_t(entry.BitsPerPixel));
    print_tenths(rates.LineHz);
    console_print(" Hz, %s rate ", timing.Interlace ? "field" : "frame");
    print_hundredths(rates.FrameHz);
    console_print(" Hz, %s\n", timing.Interlace ? "interlaced" : "progressive");
    print_quorvel_line(timing, NoVgaMode);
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
        // Entries numbered below FirstAddedMode are passed over without ending the walk.
        if (entry.ModeNumber >= FirstAddedMode) print_mode(entry);
    }
    return TuneDone;
}
