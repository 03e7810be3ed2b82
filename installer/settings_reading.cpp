#include "installer/settings_reading.h"
#include "hw/platform.h"
#include "installer/command_line.h"
#include "transient/console_print.h"
#include "transient/settings_file.h"
#include "transient/text_lines.h"
#include "resident/program_state.h"
#include "timing/modeline.h"

namespace {

constexpr uint16_t MaxWords = 64;  // three -# records and an option
constexpr uint16_t MaxPrefix = MaxPathName + 16;

// The installer runs once and alone: its records live in its data rather than on its
// stack, which interrupt handlers share.
TextLines lines;
bool reading = false;
const char* words[MaxWords];
char prefix[MaxPrefix];
Modeline modeline;
TimingRecord timing;

bool blank(char c) { return c == ' ' || c == '\t'; }

// The words of the text in place, each ended by a 0; MaxWords + 1 when there are more.
uint16_t split_words(char* text) {
    uint16_t count = 0;
    for (char* c = text; *c != '\0';) {
        while (blank(*c)) *c++ = '\0';
        if (*c == '\0') break;
        if (count == MaxWords) return MaxWords + 1;
        words[count++] = c;
        while (*c != '\0' && !blank(*c)) ++c;
    }
    return count;
}

constexpr char Skipped[] = "; the line is skipped.\n";

void skip(const char* reason) { console_print("%s%s", reason, Skipped); }

void apply_line(char* line) {
    if (lines.TooLong) {
        console_print("it is longer than %d characters%s", int(MaxTextLine - 1), Skipped);
        return;
    }
    line[settings_comment(line)] = '\0';
    const char* text = line;
    while (blank(*text)) ++text;
    if (*text == '\0') return;
    if (*text != '-' && *text != '/' && *text != SettingsFileMark) {
        if (const char* problem = read_modeline(text, modeline)) return skip(problem);
        modeline_to_timing(modeline, timing);
        add_timing_record(timing, "Invalid modeline %dx%d: ");
        return;
    }
    uint16_t count = split_words(line);
    if (count > MaxWords)
        return (void)console_print("it has more than %d words%s", int(MaxWords), Skipped);
    ResidentBlock& before = block_before_line();
    before = program_state().Block;
    if (apply_option_words(count, words) != 0) return;
    program_state().Block = before;
    console_print("the line is skipped.\n");
}

void apply_lines(const char* name) {
    reading = true;
    while (next_text_line(lines)) {
        text_print(prefix, MaxPrefix, "%s line %d: ", name, lines.Number);
        console_line_prefix(prefix);
        apply_line(lines.Line);
        console_line_prefix(nullptr);
    }
    close_text_lines(lines);
    reading = false;
}

}  // namespace

void apply_settings_beside_program() {
    static SettingsNames names;
    if (settings_names_of(program_psp(), names) == 0) return;
    const char* name = settings_to_read(names);
    if (name && open_text_lines(lines, name, MaxTextLine - 1)) apply_lines(name);
}

uint16_t apply_named_settings(const char* name) {
    if (reading) {
        console_print("a settings file cannot name another\n");
        return 0;
    }
    if (!open_text_lines(lines, name, MaxTextLine - 1)) {
        console_print("Cannot open the settings file %s\n", name);
        return 1;
    }
    apply_lines(name);
    return 1;
}
