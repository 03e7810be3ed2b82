#include "qvtune/tune_arguments.h"
#include "hw/vbe.h"
#include "timing/decimal_text.h"
#include "timing/timing_generator.h"
#include "timing/timing_record.h"

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(c & ~0x20);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_option(const char* word) { return word[0] == '/' || word[0] == '-'; }

// The whole word is a number: nothing may follow it.
bool whole_integer(const char* word, int16_t& value) {
    const char* end = read_integer(word, value);
    return end && *end == '\0';
}

bool whole_decimal(const char* word, double& value) {
    const char* end = read_decimal(word, value);
    return end && *end == '\0';
}

// The mode of /T, in hexadecimal as the mode list shows it; nothing may follow it.
const char* read_pattern_mode(uint16_t count, const char* const* words, TuneRequest& request) {
    request.Action = TuneAction::TestPattern;
    if (count == 0) return nullptr;
    uint32_t mode = 0;
    const char* digit = words[0];
    for (; *digit != '\0' && mode <= VbeModeNumberMask; ++digit) {
        int value = hex_digit(*digit);
        if (value < 0) return "the mode is not a hexadecimal number";
        mode = mode * 16 + uint32_t(value);
    }
    if (mode > VbeModeNumberMask) return "the mode is past the last VBE mode number, 1FF";
    if (count > 1) return "nothing may follow the mode of /T";
    request.PatternMode = uint16_t(mode);
    return nullptr;
}

}  // namespace

const char* read_tune_arguments(uint16_t count, const char* const* words, TuneRequest& request) {
    request = TuneRequest{TuneAction::Make, 0, 0, DefaultRefresh, DefaultMonitor, 0, NoMode};
    uint16_t numbers = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const char* word = words[i];
        if (is_option(word)) {
            char letter = fold_case(word[1]);
            if (letter == '?' && word[2] == '\0') {
                request.Action = TuneAction::Usage;
                return nullptr;
            }
            if (letter == 'l' && word[2] == '\0') {
                request.Action = TuneAction::ListPresets;
                return nullptr;
            }
            if (letter == 't' && word[2] == '\0')
                return read_pattern_mode(count - i - 1, words + i + 1, request);
            if (letter == 'a' && word[2] == '\0') {
                request.AddToResident = 1;
                continue;
            }
            if (letter == 'm' && word[2] == ':' && word[3] != '\0') {
                request.Monitor = word + 3;
                continue;
            }
            return "unknown option";
        }
        if (numbers == 0 && !whole_integer(word, request.Width)) return "the width is not a number";
        if (numbers == 1 && !whole_integer(word, request.Height))
            return "the height is not a number";
        if (numbers == 2 && !whole_decimal(word, request.Refresh))
            return "the refresh rate is not a number";
        if (numbers > 2) return "too many numbers";
        ++numbers;
    }
    if (numbers < 2) return "a width and a height are needed";
    return picture_request_problem(request.Width, request.Height, request.Refresh);
}
