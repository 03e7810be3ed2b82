#include <cstdint>
#include <limits>
#include "hw/platform.h"
#include "installer/command_line.h"
#include "installer/number_text.h"
#include "installer/reports.h"
#include "installer/usage_text.h"
#include "resident/resident_block.h"
#include "resident/program_state.h"

namespace {

// The number that follows the letter of a numeric option, kept to its low 16 bits.
int16_t option_value(const char* text) { return int16_t(read_number(text + 1)); }

// True when the value lies in lo..hi; otherwise prints the option's refusal.
bool accepted(int16_t value, int16_t lo, int16_t hi, const char* refusal) {
    if (value >= lo && value <= hi) return true;
    console_print(refusal);
    return false;
}

void toggle(uint8_t& flag) { flag = uint8_t(1 - flag); }

}  // namespace

uint16_t apply_option(const char* text) {
    ResidentOptions& options = program_state().Block.Options;
    char letter = text[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    int16_t value;
    switch (letter) {
    case '1':
        value = option_value(text);
        if (accepted(value, 0, 3, "Invalid -1 option\n")) options.HorizontalSyncDelay = value;
        return 1;
    case '2':
        value = option_value(text);
        if (accepted(value, 0, 3, "Invalid -2 option\n")) options.HorizontalDispDelay = value;
        return 1;
    case 'D':
        toggle(options.DbcsTextMode);
        return 1;
    case 'E':
        toggle(options.Enabled);
        return 1;
    case 'H':
    case '?':
        console_print(UsageText);
        return 0;
    case 'I':
        print_last_modex();
        return 1;
    case 'L':
        print_mode_list();
        return 1;
    case 'M':
        value = option_value(text);
        if (accepted(value, std::numeric_limits<int16_t>::min(), 48, "Invalid -m option\n"))
            options.VideoMemoryMB = uint8_t(value);
        return 1;
    case 'O':
        toggle(options.OriginalVesa1024x768);
        return 1;
    case 'P':
        toggle(options.OwnProtectedModeInterface);
        if (pm_interface_available() == 0) options.OwnProtectedModeInterface = 0;
        return 1;
    case 'U':
        options.UnloadRequest = 1;
        return 1;
    case 'V':
        toggle(options.VgaHookEnabled);
        return 1;
    case 'W':
        value = option_value(text);
        if (accepted(value, 0, 255, "Invalid -w option\n")) options.ModeXWaitTime = uint8_t(value);
        return 1;
    case 'X':
        value = option_value(text);
        if (accepted(value, -16, 16, "Invalid -x option\n")) options.center_x = value;
        return 1;
    case 'Y':
        value = option_value(text);
        if (accepted(value, -8, 8, "Invalid -y option\n")) options.center_y = value;
        return 1;
    default:
        console_print("Unknown option %c\n", letter);
        return 0;
    }
}
