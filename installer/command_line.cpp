// The command line: each word an option or the start of a user timing record,
// applied in order to the running copy's ResidentBlock.
#include "installer/command_line.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/voodoo.h"
#include "installer/number_word.h"
#include "installer/option_table.h"
#include "installer/reports.h"
#include "installer/settings_reading.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/decimal_text.h"
#include "timing/frequency.h"
#include "timing/vga_pictures.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/user_timing_check.h"
#include <cstdint>
#include <limits>

namespace {

// A row's option word: a toggle flips its flag, a range takes the number after the
// letter (0 when the letter stands alone) when it is a whole number in the row's range
// and otherwise prints the row's refusal: -x4x and -xabc are refused, and so is a
// number that only its low 16 bits would bring into the range (-w65537).
void apply_option_row(const OptionRow& row, const char* text, ResidentOptions& options) {
    if (row.Kind == OptionKind::Toggle) {
        set_option_field(options, row, int16_t(1 - option_field(options, row)));
    } else {
        const char* number = text + 1;
        int32_t value = 0;
        if (*number == '\0' || read_number_word(number, row.Min, row.Max, value) == NumberWord::Number)
            set_option_field(options, row, int16_t(value));
        else
            console_print(row.Refusal);
    }
    if (!option_available(row)) set_option_field(options, row, 0);
}

// A card that scans out one field at a time cannot show the two fields of a frame.
void check_true_interlace(ResidentOptions& options) {
    if (options.TrueInterlace != 0 && voodoo_scans_fields() == 0) {
        console_print("True interlace needs a Voodoo3: -t refused\n");
        options.TrueInterlace = 0;
    }
    // The frame the CRTC counts for an interlaced timing changes with it.
    recheck_user_timings();
}

bool is_option_word(const char* word) { return word[0] == '-' || word[0] == '/'; }

// "-#" for the VBE modes of the record's size, "-#MM" for the record of the standard
// VGA mode MM (two hexadecimal digits) alone.
bool is_user_timing_word(const char* word) {
    if (word[1] != '#') return false;
    return word[2] == '\0' ||
           (hex_digit(word[2]) >= 0 && hex_digit(word[3]) >= 0 && word[4] == '\0');
}

// The VGA mode a "-#MM" word names, NoVgaMode for "-#" or a mode that is not re-timed.
uint16_t user_timing_vga_mode(const char* word) {
    if (word[2] == '\0') return NoVgaMode;
    uint16_t mode = uint16_t(hex_digit(word[2]) * 16 + hex_digit(word[3]));
    return vga_mode_retimed(mode) ? mode : NoVgaMode;
}

// The size the card reports unless the options named one; the VBE services need it
// in bytes.
void settle_video_memory(ProgramState& state) {
    ResidentBlock& block = state.Block;
    if (block.Options.VideoMemoryMB == 0) {
        // TotalMemory counts 64 KB units.
        block.Options.VideoMemoryMB = uint8_t(vbe_info_buffer().TotalMemory >> 4);
    }
    int16_t units = int16_t(int8_t(block.Options.VideoMemoryMB) * 16);
    block.Display.VideoMemoryBytes = uint32_t(uint16_t(units * 64)) * 1024;
}

constexpr char UserTimingRefusal[] = "Invalid -# record %dx%d: ";

// The first word of a record that is no number of its field: the field's name, the
// word, what is wrong and the field's range.
struct WordRefusal {
    const char* Field;
    const char* Word;
    NumberWord Kind;
    const char* Range;
};

template <typename Field>
constexpr const char* field_range_text() {
    static_assert(std::numeric_limits<int16_t>::min() == -32768 &&
                      std::numeric_limits<int32_t>::min() == -2147483647 - 1,
                  "the ranges as printed");
    return sizeof(Field) == sizeof(int16_t) ? "-32768 to 32767" : "-2147483648 to 2147483647";
}

// The word's value for the field when it is a number that fits it; else 0, and the
// refusal names the first such word.
template <typename Field>
Field read_user_field(const char* name, const char* word, WordRefusal& refusal) {
    int32_t value = 0;
    NumberWord kind = read_number_word(word, std::numeric_limits<Field>::min(),
                                       std::numeric_limits<Field>::max(), value);
    if (kind != NumberWord::Number && refusal.Field == nullptr)
        refusal = WordRefusal{name, word, kind, field_range_text<Field>()};
    return kind == NumberWord::Number ? Field(value) : Field(0);
}

}  // namespace

uint16_t apply_option(const char* text) {
    ResidentOptions& options = program_state().Block.Options;
    char letter = text[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    if (const OptionRow* row = find_option_row(letter)) {
        apply_option_row(*row, text, options);
        if (letter == 'T') check_true_interlace(options);
        return 1;
    }
    switch (letter) {
    case 'H':
    case '?': print_usage(); return 0;
    case 'I': print_last_modex(); return 1;
    case 'L': print_mode_list(); return 1;
    case 'R': return apply_monitor_option(text + 1);
    case 'U': options.UnloadRequest = 1; return 1;
    default: console_print("Unknown option %c\n", letter); return 0;
    }
}

void add_user_timing(uint16_t vga_mode, const char* const* values) {
    ModeEntry entry = {};
    WordRefusal refusal{};
    uint16_t next = 0;
#define READ_USER_FIELD(type, name) entry.name = read_user_field<type>(#name, values[next++], refusal);
    TIMING_FIELDS(READ_USER_FIELD)
#undef READ_USER_FIELD
    entry.Width = entry.HDispEnd;
    entry.Height = displayed_height(entry.VDispEnd, entry.DoubleScan, entry.Interlace);
    if (refusal.Field != nullptr) {
        console_print(UserTimingRefusal, entry.Width, entry.Height);
        if (refusal.Kind == NumberWord::NotNumber)
            console_print("%s \"%s\" is not a number\n", refusal.Field, refusal.Word);
        else
            console_print("%s \"%s\" does not fit its field (%s)\n", refusal.Field, refusal.Word,
                          refusal.Range);
        return;
    }
    TimingRecord timing{};
    copy_timing_fields(timing, entry);
    if (vga_mode == NoVgaMode) {
        add_timing_record(timing, UserTimingRefusal);
        return;
    }
    if (user_timing_accepted(timing, monitor_in_force(), UserTimingRefusal, "\n") == 0) return;
    // The mode's picture fills the record's timing, no more and no less.
    const PictureSize& picture = vga_mode_picture(vga_mode);
    if (entry.Width != picture.Width || entry.Height != picture.Height) {
        const char* pad = vga_mode_pad(vga_mode);
        console_print("Invalid -#%s%x record %dx%d: mode %s%xh is shown as %dx%d\n", pad, vga_mode,
                      int(entry.Width), int(entry.Height), pad, vga_mode, int(picture.Width),
                      int(picture.Height));
        return;
    }
    mode_table_set_vga_record(vga_record_of(vga_mode), entry);
}

void add_timing_record(const TimingRecord& timing, const char* refusal) {
    if (user_timing_accepted(timing, monitor_in_force(), refusal, "\n") == 0) return;
    ModeEntry entry = {};
    copy_timing_fields(entry, timing);
    if (mode_table_add(entry) != 0) return;
    console_print(refusal, timing.Width, timing.Height);
    console_print("the mode table is full\n");
}

uint16_t apply_option_words(uint16_t count, const char* const* words) {
    for (uint16_t i = 0; i < count; ++i) {
        const char* word = words[i];
        if (word[0] == SettingsFileMark) {
            if (apply_named_settings(word + 1) == 0) return 0;
            continue;
        }
        if (!is_option_word(word)) {
            console_print("Invalid command line option\n");
            return 0;
        }
        if (is_user_timing_word(word)) {
            uint16_t vga_mode = user_timing_vga_mode(word);
            // A record cut short by the end of the line is refused rather than read
            // from whatever follows the list, and so is one for no VGA mode re-timed.
            if (count - i - 1 < UserTimingValues || (word[2] != '\0' && vga_mode == NoVgaMode)) {
                console_print("Invalid command line option\n");
                return 0;
            }
            add_user_timing(vga_mode, words + i + 1);
            i += UserTimingValues;
        } else if (apply_option(word + 1) == 0) {
            return 0;
        }
    }
    return 1;
}

uint16_t parse_command_line(uint16_t count, const char* const* words) {
    if (apply_option_words(count, words) == 0) return 0;
    settle_video_memory(program_state());
    return 1;
}
