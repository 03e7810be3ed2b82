#include "hw/platform.h"
#include "qvtune/make_timing.h"
#include "qvtune/pattern_session.h"
#include "qvtune/qvtune.h"
#include "qvtune/resident_list.h"
#include "qvtune/tune_arguments.h"
#include "timing/monitor_range.h"
#include "transient/console_print.h"

namespace {

const char UsageText[] =
    "QVTUNE makes a timing for your monitor, for QUORVEL.\n"
    "Usage: QVTUNE W H [REFRESH] [/M:monitor] [/P | /I] [/A]\n"
    "       QVTUNE [Modeline] [\"name\"] CLOCK 8 NUMBERS [FLAGS] [/M:monitor] [/A]\n"
    "       QVTUNE /F:FILE [/M:monitor] [/A]   the modelines of a text file, one a line\n"
    "       QVTUNE /T [MODE]   the test pattern, to place the picture on the monitor\n"
    "       QVTUNE /L   list the monitor presets\n"
    "       QVTUNE /R   the resident QUORVEL's modes, their -# lines and modelines\n"
    "       QVTUNE /?   this text (also /H, or no words)\n"
    "  W H       picture size in pixels and lines, 1 to 2048 (or WxH)\n"
    "  REFRESH   frame rate in Hz, 60 unless given\n"
    "  /M:name   monitor preset (generic_15 unless given), or its 16 fields without blanks\n"
    "            (unless given, the resident QUORVEL's -r monitor)\n"
    "  /P, /I    progressive or interlaced only, when the monitor's lines allow it\n"
    "  /A        also add the timing to the resident QUORVEL at once\n"
    "  /S        also keep it in QUORVEL.CFG\n"
    "  Modeline  the XFree86 form: clock in MHz, hdisp hsyncstart hsyncend htotal\n"
    "            vdisp vsyncstart vsyncend vtotal, then +hsync -hsync +vsync -vsync\n"
    "            interlace doublescan; checked against the monitor like a made timing\n"
    "  /T MODE   a mode of QUORVEL's list (hexadecimal, the first 8-bit one unless given),\n"
    "            or 3, 12 or 13; arrows move the picture, M between all modes and this\n"
    "            one, 1 ! (F1 F2) and 2 @ (F3 F4) step the sync and display delays,\n"
    "            PgUp PgDn change the mode, Enter keeps the settings and prints the\n"
    "            QUORVEL lines for AUTOEXEC.BAT, Esc puts them back\n"
    "            S saves them in QUORVEL.CFG\n"
    "            + and - make the picture wider and narrower at the same line rate\n";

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
        if (request.Word)
            console_print("QVTUNE: %s %s. QVTUNE /? shows the usage.\n", problem, request.Word);
        else
            console_print("QVTUNE: %s. QVTUNE /? shows the usage.\n", problem);
        return TuneBadInput;
    }
    switch (request.Action) {
    case TuneAction::Usage: console_print("%s", UsageText); return TuneDone;
    case TuneAction::ListPresets: list_presets(); return TuneDone;
    case TuneAction::ListResident: return list_resident_modes();
    case TuneAction::TestPattern: return run_test_pattern(request.PatternMode);
    case TuneAction::Make:
    case TuneAction::Modeline:
    case TuneAction::ModelineFile: break;
    }
    return make_timing(request);
}
