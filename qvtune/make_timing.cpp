#include "qvtune/make_timing.h"
#include "hw/platform.h"
#include "qvtune/add_to_resident.h"
#include "qvtune/modeline_file.h"
#include "qvtune/qvtune.h"
#include "qvtune/scratch.h"
#include "qvtune/settings_save.h"
#include "qvtune/tune_monitor.h"
#include "qvtune/tune_report.h"
#include "resident/program_state.h"
#include "timing/timing_generator.h"
#include "transient/console_print.h"
#include "transient/resident_copy.h"

namespace {

// QVTUNE runs once and alone: its records live in its data rather than on its 1 KB
// stack, which interrupt handlers share.
MonitorRange& range = scratch.Step.Range;
Modeline& modeline = scratch.Step.Made;
TimingRecord& timing = scratch.Step.Timing;

// /P or /I: the monitor's lines of the other scan are taken away. True, with the
// reason printed, when the picture's height has no lines of the scan asked for.
bool refuse_forced_scan(const TuneRequest& request, MonitorRange& r) {
    if (request.Scan == TuneScan::Either) return false;
    bool progressive = request.Scan == TuneScan::Progressive;
    int16_t low = progressive ? r.ProgressiveLinesMin : r.InterlacedLinesMin;
    int16_t high = progressive ? r.ProgressiveLinesMax : r.InterlacedLinesMax;
    bool fits = progressive ? low != 0 && request.Height >= low && request.Height <= high
                            : interlaced_frame_lines(request.Height, r) != 0;
    // An interlaced frame also holds the shorter pictures that no scan fits.
    if (!progressive && low > MinHeldInterlacedLines) low = MinHeldInterlacedLines;
    if (progressive)
        r.InterlacedLinesMin = r.InterlacedLinesMax = 0;
    else
        r.ProgressiveLinesMin = r.ProgressiveLinesMax = 0;
    if (fits) return false;
    const char* scan = progressive ? "progressive" : "interlaced";
    console_print("QVTUNE: no %s %dx%d on %s: ", scan, request.Width, request.Height,
                  request.Monitor);
    if (low == 0)
        console_print("it takes no %s lines.\n", scan);
    else
        console_print("it takes %d to %d lines %s.\n", low, high, scan);
    return true;
}

// Whether a resident QUORVEL sends interlaced timings as the card's own fields.
uint16_t resident_true_interlace() {
    FarAddress resident_state{0, 0};
    return copy_out_resident_block(resident_state) != 0 &&
                   program_state().Block.Options.TrueInterlace != 0
               ? 1
               : 0;
}

// The one timing /S keeps, once offered.
const TimingRecord* offered;
uint16_t offered_timing(uint16_t, TimingRecord& t) {
    t = *offered;
    return NoVgaMode;
}

}  // namespace

int offer_timing(const TimingRecord& t, const TuneRequest& request, const MonitorRange& r,
                 double asked) {
    uint16_t inside = print_timing_against_range(t, request.Monitor, r);
    if (asked > 0) print_rate_note(t, asked, request.Monitor, r);
    if (inside == 0) return TuneRefused;
    print_interlace_kind(t, resident_true_interlace());
    print_quorvel_line(t, NoVgaMode);
    int code = request.AddToResident ? add_to_resident(t) : TuneDone;
    if (code != TuneDone || !request.SaveToFile) return code;
    offered = &t;
    const char* problem = save_settings(nullptr, 1, offered_timing);
    print_save_result(problem);
    return problem ? TuneRefused : TuneDone;
}

int make_timing(TuneRequest& request) {
    if (const char* problem = tune_monitor(request, range)) {
        console_print("QVTUNE: monitor %s: %s. QVTUNE /L lists the presets and the order of "
                      "the 16 fields.\n",
                      request.Monitor, problem);
        return TuneBadInput;
    }
    if (request.Action == TuneAction::ModelineFile) return make_file_timings(request, range);
    if (request.Action == TuneAction::Modeline) {
        if (const char* problem = read_modeline(request.Modeline, modeline)) {
            console_print("QVTUNE: %s. QVTUNE /? shows the usage.\n", problem);
            return TuneBadInput;
        }
        modeline_to_timing(modeline, timing);
        return offer_timing(timing, request, range, 0);
    }
    if (refuse_forced_scan(request, range)) return TuneRefused;
    if (const char* problem =
            generate_modeline(request.Width, request.Height, request.Refresh, range, modeline)) {
        console_print("QVTUNE: no %dx%d timing for %s: %s.\n", request.Width, request.Height,
                      request.Monitor, problem);
        return TuneRefused;
    }
    modeline_to_timing(modeline, timing);
    return offer_timing(timing, request, range, request.Refresh);
}
