#include "qvtune/tune_arguments.h"
#include "qvtune/scratch.h"
#include "hw/vbe.h"
#include "timing/decimal_text.h"
#include "timing/timing_generator.h"
#include "timing/timing_record.h"

namespace {

// A DOS command line holds at most 126 characters, so its modeline does too.
constexpr uint16_t MaxModelineText = MaxWordText;
char (&modeline_text)[MaxModelineText] = scratch.Step.ModelineText;

constexpr uint16_t MaxPictureWords = 3;  // W H REFRESH
constexpr char SizeSeparator = 'x';      // 320x240

// The word is text, letters in either case.
bool same_word(const char* word, const char* text) {
    while (*text != '\0' && fold_case(*word) == *text) {
        ++word;
        ++text;
    }
    return *word == '\0' && *text == '\0';
}

// A modeline's negative sync flags begin with '-' as options do.
bool is_option(const char* word) {
    if (same_word(word, "-hsync") || same_word(word, "-vsync")) return false;
    return word[0] == '/' || word[0] == '-';
}

// The whole word is a number: nothing may follow it.
bool whole_integer(const char* word, int16_t& value) {
    const char* end = read_integer(word, value);
    return end && *end == '\0';
}

bool whole_decimal(const char* word, double& value) {
    const char* end = read_decimal(word, value);
    return end && *end == '\0';
}

// "320x240" stands for the two words "320 240"; false when the word is no such pair.
bool read_size_pair(const char* word, TuneRequest& request) {
    const char* end = read_integer(word, request.Width);
    return end && fold_case(*end) == SizeSeparator && whole_integer(end + 1, request.Height);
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

// The option word; null when it is one, else what is wrong (request.Word set).
const char* read_option(const char* word, TuneRequest& request) {
    char letter = fold_case(word[1]);
    bool alone = letter != '\0' && word[2] == '\0';
    if (alone && (letter == '?' || letter == 'h')) request.Action = TuneAction::Usage;
    else if (alone && letter == 'l') request.Action = TuneAction::ListPresets;
    else if (alone && letter == 'a') request.AddToResident = 1;
    else if (alone && letter == 'p') request.Scan = TuneScan::Progressive;
    else if (alone && letter == 'i') request.Scan = TuneScan::Interlaced;
    else if (alone && letter == 'r') request.Action = TuneAction::ListResident;
    else if (alone && letter == 's') request.SaveToFile = 1;
    else if (letter == 'm' && word[2] == ':' && word[3] != '\0') {
        request.Monitor = word + 3;
        request.MonitorGiven = 1;
    } else if (letter == 'f' && word[2] == ':' && word[3] != '\0') {
        request.Action = TuneAction::ModelineFile;
        request.File = word + 3;
    } else {
        request.Word = word;
        return "unknown option";
    }
    return nullptr;
}

// Words that are not W H [REFRESH]: more than three, the word Modeline, or a name.
bool modeline_words(uint16_t count, const char* const* words) {
    return count > MaxPictureWords || same_word(words[0], "modeline") || words[0][0] == '"';
}

const char* join_modeline(uint16_t count, const char* const* words, TuneRequest& request) {
    uint16_t length = 0;
    auto put = [&](char c) {
        if (length + 1 >= MaxModelineText) return false;
        modeline_text[length++] = c;
        return true;
    };
    for (uint16_t i = 0; i < count; ++i) {
        bool fits = i == 0 || put(' ');
        for (const char* c = words[i]; fits && *c != '\0'; ++c) fits = put(*c);
        if (!fits) return "the modeline is longer than a command line";
    }
    modeline_text[length] = '\0';
    request.Action = TuneAction::Modeline;
    request.Modeline = modeline_text;
    return nullptr;
}

}  // namespace

const char* read_tune_arguments(uint16_t count, const char* const* words, TuneRequest& request) {
    request = TuneRequest{};
    request.Action = TuneAction::Make;
    request.Refresh = DefaultRefresh;
    request.Monitor = DefaultMonitor;
    request.PatternMode = NoMode;
    if (count == 0) {
        request.Action = TuneAction::Usage;
        return nullptr;
    }
    const char* picture[MaxModelineText / 2];
    uint16_t numbers = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const char* word = words[i];
        if (!is_option(word)) {
            if (numbers == sizeof picture / sizeof picture[0]) return "too many words";
            picture[numbers++] = word;
            continue;
        }
        if (fold_case(word[1]) == 't' && word[2] == '\0')
            return read_pattern_mode(uint16_t(count - i - 1), words + i + 1, request);
        if (const char* problem = read_option(word, request)) return problem;
        if (request.Action == TuneAction::Usage || request.Action == TuneAction::ListPresets ||
            request.Action == TuneAction::ListResident)
            return nullptr;
    }
    bool modelines = request.Action == TuneAction::ModelineFile ||
                     (numbers != 0 && modeline_words(numbers, picture));
    if (modelines && request.Scan != TuneScan::Either)
        return "/P and /I choose the scan of W H: a modeline states its own";
    if (request.Action == TuneAction::ModelineFile)
        return numbers == 0 ? nullptr : "a file of modelines takes no other timing";
    if (numbers == 0) return "a width and a height are needed";
    if (modelines) return join_modeline(numbers, picture, request);
    uint16_t next = 1;
    if (!read_size_pair(picture[0], request)) {
        if (!whole_integer(picture[0], request.Width)) return "the width is not a number";
        if (numbers < 2) return "a width and a height are needed";
        if (!whole_integer(picture[1], request.Height)) return "the height is not a number";
        next = 2;
    }
    if (numbers > next + 1) return "too many numbers";
    if (numbers == next + 1 && !whole_decimal(picture[next], request.Refresh))
        return "the refresh rate is not a number";
    return picture_request_problem(request.Width, request.Height, request.Refresh);
}
