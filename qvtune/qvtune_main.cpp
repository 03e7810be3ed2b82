#include "hw/platform.h"
#include "installer/console_print.h"
#include "qvtune/make_timing.h"
#include "qvtune/pattern_session.h"
#include "qvtune/qvtune.h"
#include "qvtune/tune_arguments.h"
#include "timing/monitor_range.h"

namespace {

const char UsageText[] =
    "QVTUNE makes a timing for your monitor, for QUORVEL.\n"
    "Usage: QVTUNE W H [REFRESH] [/M:monitor] [/A]\n"
    "       QVTUNE /T [MODE]   the test pattern, to place the picture on the monitor\n"
    "       QVTUNE /L   list the monitor presets\n"
    "       QVTUNE /?   this text\n"
    "  W H       picture size in pixels and lines, 1 to 2048\n"
    "  REFRESH   frame rate in Hz, 60 unless given\n"
    "  /M:name   monitor preset (generic_15 unless given), or its 16 fields without blanks\n"
    "  /A        also add the timing to the resident QUORVEL at once\n"
    "  /T MODE   a mode of QUORVEL's list (hexadecimal, the first 8-bit one unless given),\n"
    "            or 3, 12 or 13; arrows move the picture, 1 ! and 2 @ step the sync and\n"
    "            display delays, PgUp PgDn change the mode, Enter keeps the settings\n"
    "            and prints the QUORVEL line for AUTOEXEC.BAT, Esc puts them back\n";

void list_presets() {
    console_print("Monitor presets (line rates in Hz, frame rates in Hz, porches in us and ms, "
                  "polarities, lines):\n");
    for (const MonitorPreset* preset = MonitorPresets; preset->Name; ++preset)
        console_print("  %s: %s\n", preset->Name, preset->Range);
}

}  // namespace

int qvtune_main(int argc, const char* const* argv) {
    TuneRequest request{};
    uint16_t count = argc > 1 ? uint16_t(argc - 1) : 0;
    if (const char* problem = read_tune_arguments(count, argv + 1, request)) {
        console_print("QVTUNE: %s. QVTUNE /? shows the usage.\n", problem);
        return TuneBadInput;
    }
    switch (request.Action) {
    case TuneAction::Usage: console_print("%s", UsageText); return TuneDone;
    case TuneAction::ListPresets: list_presets(); return TuneDone;
    case TuneAction::TestPattern: return run_test_pattern(request.PatternMode);
    case TuneAction::Make: break;
    }
    return make_timing(request);
}
