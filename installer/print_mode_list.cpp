#include "hw/platform.h"
#include "installer/reports.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"

void print_mode_list() {
    const ModeTable& modes = program_state().Block.Modes;
    uint16_t n = 0;
    while (n < ModeSlots && modes.Slot[n].ModeNumber != NoMode) {
        const ModeEntry& entry = modes.Slot[n];
        console_print("\n\n");
        if (entry.ModeNumber >= FirstAddedMode) {
            console_print("Quorvel mode %x [%d x %d %d]\n", unsigned(entry.ModeNumber),
                          int(entry.Width), int(entry.Height), int(entry.BitsPerPixel));
            console_print("Horz HZ...... %lu\n", uint32_t(entry.HorzHZ));
            console_print("Vert HZ...... %lu\n", uint32_t(entry.VertHZ));
        } else {
            console_print("original VESA mode %x [%d x %d]\n", unsigned(entry.ModeNumber),
                          int(entry.Width), int(entry.Height));
        }
        wait_key();
        ++n;
    }
    // Each added timing takes a pair of slots, one per pixel depth.
    console_print("\nFree space left for %d modes\n", int((ModeSlots - n) >> 1));
    wait_key();
}
