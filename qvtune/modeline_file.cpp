#include "qvtune/modeline_file.h"
#include "hw/platform.h"
#include "qvtune/make_timing.h"
#include "qvtune/qvtune.h"
#include "timing/decimal_text.h"
#include "timing/limit_text.h"
#include "timing/modeline.h"
#include "transient/console_print.h"

namespace {

constexpr uint16_t MaxLine = 256;  // characters of one line, its end included
constexpr uint16_t ChunkBytes = 512;
constexpr char Comment = '#';

// The file a line at a time; QVTUNE runs alone, so its buffers live in its data.
struct LineReader {
    uint16_t Handle;
    char Chunk[ChunkBytes];
    uint16_t Length, At;
    char Line[MaxLine];
    uint16_t Number;
    bool TooLong;
};

LineReader reader;
Modeline modeline;
TimingRecord timing;

// The next line into reader.Line, without its end; false after the last.
bool next_line() {
    uint16_t length = 0;
    bool any = false;
    reader.TooLong = false;
    for (;;) {
        if (reader.At == reader.Length) {
            reader.Length = dos_read_file(reader.Handle, reader.Chunk, ChunkBytes);
            reader.At = 0;
            if (reader.Length == 0) break;
        }
        char c = reader.Chunk[reader.At++];
        any = true;
        if (c == '\n') break;
        if (c == '\r') continue;
        if (length + 1 < MaxLine)
            reader.Line[length++] = c;
        else
            reader.TooLong = true;
    }
    reader.Line[length] = '\0';
    if (any) ++reader.Number;
    return any;
}

bool open_lines(const char* name) {
    reader.Handle = dos_open_file(name);
    reader.Length = reader.At = reader.Number = 0;
    return reader.Handle != NoFile;
}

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
    dos_close_file(reader.Handle);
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
    dos_close_file(reader.Handle);
    return code;
}
