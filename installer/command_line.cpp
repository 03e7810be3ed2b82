// The command line: each word an option or the start of a user timing record,
// applied in order to the running copy's ResidentBlock.
#include "installer/command_line.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/voodoo.h"
#include "installer/console_print.h"
#include "installer/monitor_option.h"
#include "installer/reports.h"
#include "installer/settings_reading.h"
#include "installer/user_timing_check.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/frequency.h"
#include <cstdint>
#include <limits>

namespace {

// The ranges of the video memory size (MB) and the Mode X wait (ticks), as the command
// line accepts them; the position and delay ranges are the placement's.
constexpr int16_t VideoMemoryMBMin = std::numeric_limits<int16_t>::min();
constexpr int16_t VideoMemoryMBMax = 48;
constexpr int16_t ModeXWaitTimeMin = 0, ModeXWaitTimeMax = 255;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number that follows the letter of a numeric option, kept to its low 16 bits
// (-w65537 is -w1), as users know the options.
int16_t option_value(const char* text) { return int16_t(read_number(text + 1)); }

// True when the value lies in lo..hi; otherwise prints the option's refusal.
bool accepted(int16_t value, int16_t lo, int16_t hi, const char* refusal) {
    if (value >= lo && value <= hi) return true;
    console_print(refusal);
    return false;
}

void toggle(uint8_t& flag) { flag = uint8_t(1 - flag); }

bool is_option_word(const char* word) { return word[0] == '-' || word[0] == '/'; }

bool is_user_timing_word(const char* word) { return word[1] == '#' && word[2] == '\0'; }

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

}  // namespace

uint32_t read_number(const char* text) {
    while (is_blank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') value = value * 10 + uint32_t(*text++ - '0');
    return negative ? 0u - value : value;
}

uint16_t apply_option(const char* text) {
    ResidentOptions& options = program_state().Block.Options;
    char letter = text[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    int16_t value;
    switch (letter) {
    case '1':
        value = option_value(text);
        if (accepted(value, DelayMin, DelayMax, "Invalid -1 option\n"))
            options.Picture.HorizontalSyncDelay = value;
        return 1;
    case '2':
        value = option_value(text);
        if (accepted(value, DelayMin, DelayMax, "Invalid -2 option\n"))
            options.Picture.HorizontalDispDelay = value;
        return 1;
    case 'D': toggle(options.DbcsTextMode); return 1;
    case 'E': toggle(options.Enabled); return 1;
    case 'H':
    case '?': console_print(UsageText); return 0;
    case 'I': print_last_modex(); return 1;
    case 'L': print_mode_list(); return 1;
    // No lower bound and the low 8 bits kept (-m-1 gives 255), as users know the option.
    case 'M':
        value = option_value(text);
        if (accepted(value, VideoMemoryMBMin, VideoMemoryMBMax, "Invalid -m option\n"))
            options.VideoMemoryMB = uint8_t(value);
        return 1;
    case 'N': toggle(options.StandardVbeNumbers); return 1;
    case 'O': toggle(options.OriginalVesa1024x768); return 1;
    case 'P':
        toggle(options.OwnProtectedModeInterface);
        if (pm_interface_available() == 0) options.OwnProtectedModeInterface = 0;
        return 1;
    case 'R': return apply_monitor_option(text + 1);
    case 'T':
        toggle(options.TrueInterlace);
        if (options.TrueInterlace != 0 && voodoo_scans_fields() == 0) {
            console_print("True interlace needs a Voodoo3: -t refused\n");
            options.TrueInterlace = 0;
        }
        // The frame the CRTC counts for an interlaced timing changes with it.
        recheck_user_timings();
        return 1;
    case 'U': options.UnloadRequest = 1; return 1;
    case 'V': toggle(options.VgaHookEnabled); return 1;
    case 'W':
        value = option_value(text);
        if (accepted(value, ModeXWaitTimeMin, ModeXWaitTimeMax, "Invalid -w option\n"))
            options.ModeXWaitTime = uint8_t(value);
        return 1;
    case 'X':
        value = option_value(text);
        if (accepted(value, CenterXMin, CenterXMax, "Invalid -x option\n"))
            options.Picture.center_x = value;
        return 1;
    case 'Y':
        value = option_value(text);
        if (accepted(value, CenterYMin, CenterYMax, "Invalid -y option\n"))
            options.Picture.center_y = value;
        return 1;
    default: console_print("Unknown option %c\n", letter); return 0;
    }
}

void add_user_timing(const char* const* values) {
    TimingRecord timing{};
    uint16_t next = 0;
#define READ_USER_FIELD(type, name) timing.name = type(read_number(values[next++]));
    TIMING_FIELDS(READ_USER_FIELD)
#undef READ_USER_FIELD
    timing.Width = timing.HDispEnd;
    timing.Height = displayed_height(timing.VDispEnd, timing.DoubleScan, timing.Interlace);
    add_timing_record(timing, "Invalid -# record %dx%d: ");
}

void add_timing_record(const TimingRecord& timing, const char* refusal) {
    if (user_timing_accepted(timing, monitor_in_force(), refusal, "\n") == 0) return;
    ModeEntry entry = {};
    copy_timing_fields(entry, timing);
    mode_table_add(entry);
}

uint16_t parse_command_line(uint16_t count, const char* const* words) {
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
            // A record cut short by the end of the line is refused rather than read
            // from whatever follows the list.
            if (count - i - 1 < UserTimingValues) {
                console_print("Invalid command line option\n");
                return 0;
            }
            add_user_timing(words + i + 1);
            i += UserTimingValues;
        } else if (apply_option(word + 1) == 0) {
            return 0;
        }
    }
    settle_video_memory(program_state());
    return 1;
}
