#include "qvtune/add_to_resident.h"
#include "hw/platform.h"
#include "qvtune/qvtune.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/resident_copy.h"
#include "transient/user_timing_check.h"

namespace {

void print_added_modes(const TimingRecord& timing) {
    console_print("Added to the resident QUORVEL as modes");
    const char* separator = " ";
    for (const ModeEntry& entry : program_state().Block.Modes.Slot) {
        if (entry.ModeNumber == NoMode || entry.BitsPerPixel == 0 || entry.Width != timing.Width ||
            entry.Height != timing.Height)
            continue;
        console_print("%s%xh (%d bits per pixel)", separator, entry.ModeNumber,
                      int16_t(entry.BitsPerPixel));
        separator = " and ";
    }
    console_print(".\n");
}

}  // namespace

int add_to_resident(const TimingRecord& timing) {
    FarAddress resident_state{0, 0};
    if (copy_out_resident_block(resident_state) == 0) {
        console_print("No resident QUORVEL found: run QUORVEL first. Nothing was added.\n");
        return TuneRefused;
    }
    if (user_timing_accepted(timing, monitor_in_force(), "The resident QUORVEL takes no %dx%d: ",
                             ". Nothing was added.\n") == 0)
        return TuneRefused;
    ModeEntry entry{};
    copy_timing_fields(entry, timing);
    if (mode_table_add(entry) == 0) {
        console_print("The resident QUORVEL's mode table is full. Nothing was added.\n");
        return TuneRefused;
    }
    write_block_back(resident_state);
    print_added_modes(timing);
    return TuneDone;
}
