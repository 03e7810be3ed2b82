#include "qvtune/make_timing.h"
#include "hw/platform.h"
#include "installer/console_print.h"
#include "qvtune/add_to_resident.h"
#include "qvtune/copy_out_resident_block.h"
#include "qvtune/qvtune.h"
#include "qvtune/tune_report.h"
#include "resident/program_state.h"
#include "timing/timing_generator.h"

namespace {

// QVTUNE runs once and alone: its records live in its data rather than on its 1 KB
// stack, which interrupt handlers share.
MonitorRange range;
Modeline modeline;
TimingRecord timing;

// Whether a resident QUORVEL sends interlaced timings as the card's own fields.
uint16_t resident_true_interlace() {
    FarAddress resident_state{0, 0};
    return copy_out_resident_block(resident_state) != 0 &&
                   program_state().Block.Options.TrueInterlace != 0
               ? 1
               : 0;
}

}  // namespace

int make_timing(const TuneRequest& request) {
    if (const char* problem = monitor_range_of(request.Monitor, range)) {
        console_print("QVTUNE: monitor %s: %s.\n", request.Monitor, problem);
        return TuneBadInput;
    }
    if (const char* problem =
            generate_modeline(request.Width, request.Height, request.Refresh, range, modeline)) {
        console_print("QVTUNE: no %dx%d timing for %s: %s.\n", request.Width, request.Height,
                      request.Monitor, problem);
        return TuneRefused;
    }
    modeline_to_timing(modeline, timing);
    if (print_timing_against_range(timing, request.Monitor, range) == 0) return TuneRefused;
    print_interlace_kind(timing, resident_true_interlace());
    print_quorvel_line(timing);
    return request.AddToResident ? add_to_resident(timing) : TuneDone;
}
