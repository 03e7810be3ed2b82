#include "qvtune/settings_save.h"
#include "hw/platform.h"
#include "transient/console_print.h"
#include "transient/settings_file.h"
#include "transient/text_lines.h"
#include "transient/resident_copy.h"
#include "qvtune/scratch.h"
#include "qvtune/setup_words.h"
#include "resident/program_state.h"
#include "timing/decimal_text.h"
#include "timing/frequency.h"
#include "timing/modeline.h"
#include "timing/vga_pictures.h"

namespace {

constexpr char LineEnd[] = "\r\n";
// The places of the picture size's values among a -# record's numbers.
constexpr uint16_t RecordWidth = 1, RecordVDispEnd = 7, RecordDoubleScan = 14,
                   RecordInterlace = 15;

struct Save {
    const Placement* Picture;
    uint16_t Count;
    TimingAt Timing;
    uint16_t Handle;
    bool Short;    // a write fell short
    bool Started;  // the placement's line has a word
};

// What a pass over a line found: the words it keeps and those it drops.
struct Walk {
    uint16_t Kept, Dropped;
};

// QVTUNE runs alone: its buffers live in its data.
Save save;
SettingsNames& names = scratch.Step.Names;
TextLines& lines = scratch.Step.Settings;
char (&record)[MaxWordText] = scratch.Step.Record;
Modeline& modeline = scratch.Step.SavedModeline;
TimingRecord& timing = scratch.Step.SavedTiming;

bool blank(char c) { return c == ' ' || c == '\t'; }

void put(const char* text, uint16_t length) {
    if (length != 0 && dos_write_file(save.Handle, text, length) != length) save.Short = true;
}

void put_line(const char* text, uint16_t length) {
    put(text, length);
    put(LineEnd, sizeof LineEnd - 1);
}

bool saved_size(int16_t width, int16_t height) {
    for (uint16_t i = 0; i < save.Count; ++i)
        if (save.Timing(i, timing) == NoVgaMode && timing.Width == width &&
            timing.Height == height)
            return true;
    return false;
}

uint16_t skip_blanks_at(const char* line, uint16_t at) {
    while (blank(line[at])) ++at;
    return at;
}

uint16_t word_end(const char* line, uint16_t at) {
    while (line[at] != '\0' && !blank(line[at]) && line[at] != ';') ++at;
    return at;
}

bool option_line(const char* line) {
    char first = line[skip_blanks_at(line, 0)];
    return first == '-' || first == '/';
}

// A modeline of a size saved: the line's words all go.
bool modeline_saved(char* line, uint16_t comment) {
    char at_comment = line[comment];
    line[comment] = '\0';
    bool readable = read_modeline(line, modeline) == nullptr;
    line[comment] = at_comment;
    if (!readable) return false;
    modeline_to_timing(modeline, timing);
    return saved_size(timing.Width, timing.Height);
}

// The end of the -# record whose word ends at end (the end of the word itself when
// fewer than its 20 numbers follow), and whether it is of a size saved.
uint16_t record_end(const char* line, uint16_t end, uint16_t comment, bool& saved) {
    int16_t value[TimingFieldCount];
    saved = false;
    uint16_t at = end;
    for (uint16_t field = 0; field < TimingFieldCount; ++field) {
        uint16_t start = skip_blanks_at(line, at);
        if (start >= comment) return end;
        if (!read_integer(line + start, value[field])) value[field] = 0;
        at = word_end(line, start);
    }
    int16_t height = displayed_height(value[RecordVDispEnd], value[RecordDoubleScan],
                                      value[RecordInterlace]);
    saved = saved_size(value[RecordWidth], height);
    return at;
}

bool placement_word(const char* word) {
    char letter = fold_case(word[1]);
    return save.Picture && (word[0] == '-' || word[0] == '/') &&
           (letter == 'x' || letter == 'y' || letter == '1' || letter == '2');
}

// One pass over the words before the comment; with write, the line goes out without
// the words dropped (each with the blanks before it, or after it at the line's start),
// and without anything before the comment when no word stays.
Walk walk_line(const char* line, uint16_t comment, bool whole_line, bool write, Walk counted) {
    Walk walk{0, 0};
    uint16_t at = 0, from = 0;
    for (;;) {
        uint16_t start = skip_blanks_at(line, at);
        if (start >= comment) break;
        uint16_t end = word_end(line, start);
        bool drop = whole_line;
        if (!whole_line && line[start + 1] == '#' && end == start + 2) {
            end = record_end(line, end, comment, drop);
        } else if (!whole_line) {
            drop = placement_word(line + start);
        }
        if (drop) {
            uint16_t to = start;
            while (to > from && blank(line[to - 1])) --to;
            if (write && counted.Kept != 0) put(line + from, uint16_t(to - from));
            // Before the first word kept, the blanks after a dropped word go as well.
            from = walk.Kept == 0 ? skip_blanks_at(line, end) : end;
            ++walk.Dropped;
        } else {
            ++walk.Kept;
        }
        at = end;
    }
    if (write) {
        if (counted.Kept == 0 && counted.Dropped != 0) from = comment;
        uint16_t length = 0;
        while (line[from + length] != '\0') ++length;
        put_line(line + from, length);
    }
    return walk;
}

// The line as it stays, unless nothing but blanks would: a line that only set what
// the save replaces goes.
void copy_line(char* line) {
    uint16_t comment = settings_comment(line);
    bool whole_line = !option_line(line) && comment != skip_blanks_at(line, 0) &&
                      modeline_saved(line, comment);
    Walk counted = walk_line(line, comment, whole_line, false, Walk{0, 0});
    if (counted.Kept == 0 && counted.Dropped != 0 && line[comment] == '\0') return;
    walk_line(line, comment, whole_line, true, counted);
}

void take_placement_unit(const char* unit) {
    uint16_t length = 0;
    while (unit[length] != '\0') ++length;
    if (save.Started) put(" ", 1);
    put(unit, length);
    save.Started = true;
}

uint16_t write_settings(uint16_t handle) {
    save.Handle = handle;
    save.Short = save.Started = false;
    const char* old = settings_to_read(names);
    if (old && open_text_lines(lines, old, MaxTextLine - 1)) {
        while (next_text_line(lines)) copy_line(lines.Line);
        close_text_lines(lines);
    }
    if (save.Picture) {
        placement_units(*save.Picture, take_placement_unit);
        if (save.Started) put(LineEnd, sizeof LineEnd - 1);
    }
    for (uint16_t i = 0; i < save.Count; ++i) {
        uint16_t vga_mode = save.Timing(i, timing);
        put_line(record, timing_record_text(record, MaxWordText, timing, vga_mode));
    }
    return save.Short ? 0 : 1;
}

// Beside the resident QUORVEL.COM, whose PSP its block names; else beside QVTUNE.COM.
uint16_t find_names() {
    FarAddress resident_state{0, 0};
    if (copy_out_resident_block(resident_state) != 0 &&
        settings_names_of(program_state().Block.ResidentPsp, names) != 0)
        return 1;
    return settings_names_of(program_psp(), names);
}

}  // namespace

const char* save_settings(const Placement* placement, uint16_t count, TimingAt timing_at) {
    save = Save{placement, count, timing_at, NoFile, false, false};
    names.File[0] = '\0';
    if (find_names() == 0) return "DOS gives no path of QUORVEL.COM";
    return replace_settings(names, write_settings);
}

void print_save_result(const char* problem) {
    // The names live for one step: found again after the pattern's drawings.
    if (find_names() == 0) names.File[0] = '\0';
    if (problem)
        console_print("QVTUNE: nothing was saved in %s: %s.\n",
                      names.File[0] != '\0' ? names.File : "QUORVEL.CFG", problem);
    else
        console_print("Saved in %s.\n", names.File);
}
