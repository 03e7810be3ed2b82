#include "qvtune/modeline_file.h"
#include "hw/platform.h"
#include "qvtune/make_timing.h"
#include "qvtune/qvtune.h"
#include "qvtune/scratch.h"
#include "timing/decimal_text.h"
#include "timing/limit_text.h"
#include "timing/modeline.h"
#include "transient/console_print.h"
#include "transient/text_lines.h"

namespace {

constexpr uint16_t MaxLine = 256;  // characters of one line, its end included
constexpr char Comment = '#';

// QVTUNE runs alone, so its buffers live in its data.
TextLines& reader = scratch.Step.Modelines;
Modeline& modeline = scratch.Step.FileModeline;
TimingRecord& timing = scratch.Step.FileTiming;

bool next_line() { return next_text_line(reader); }

bool open_lines(const char* name) { return open_text_lines(reader, name, MaxLine - 1); }

bool passed_over(const char* line) {
    const char* text = skip_blanks(line);
    return *text == '\0' || *text == Comment;
}

// Every line read; the number of lines that are no modeline, each named.
uint16_t check_lines(const char* name) {
    uint16_t bad = 0;
    while (next_line()) {
        if (passed_over(reader.Line)) continue;
        const char* problem =
            reader.TooLong
                ? LimitText<Text("the line is longer than "), MaxLine - 1, Text(" characters")>
                : read_modeline(reader.Line, modeline);
        if (!problem) continue;
        console_print("QVTUNE: %s line %d: %s.\n", name, reader.Number, problem);
        ++bad;
    }
    return bad;
}

}  // namespace

int make_file_timings(const TuneRequest& request, const MonitorRange& range) {
    if (!open_lines(request.File)) {
        console_print("QVTUNE: cannot open %s.\n", request.File);
        return TuneBadInput;
    }
    uint16_t bad = check_lines(request.File);
    close_text_lines(reader);
    if (bad != 0) {
        console_print("Nothing was %s.\n", request.AddToResident ? "added" : "made");
        return TuneBadInput;
    }
    if (!open_lines(request.File)) return TuneBadInput;
    int code = TuneDone;
    while (next_line()) {
        if (passed_over(reader.Line)) continue;
        read_modeline(reader.Line, modeline);
        modeline_to_timing(modeline, timing);
        console_print("%s line %d:\n", request.File, reader.Number);
        if (offer_timing(timing, request, range, 0) != TuneDone) code = TuneRefused;
    }
    close_text_lines(reader);
    return code;
}
