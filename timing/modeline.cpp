#include "timing/modeline.h"
#include "hw/pll.h"
#include "timing/decimal_text.h"
#include "timing/double_steps.h"
#include "timing/frequency.h"
#include "timing/limit_text.h"

namespace {

// The most lines a frame of two fields can have that the CRTC counts; a frame within
// it doubled by the scan still fits a record's 16 bits.
constexpr int16_t MaxFrameLines = 2 * MaxRecordVTotal + 1;

// The word at text is exactly word, letters in either case; returns what follows it.
const char* take_word(const char* text, const char* word) {
    text = skip_blanks(text);
    while (*word && fold_case(*text) == *word) {
        ++text;
        ++word;
    }
    if (*word != '\0' || (*text != '\0' && *text != ' ' && *text != '\t')) return nullptr;
    return text;
}

// A name in quotes, or a word that no number starts (an unquoted "320x240" is a name:
// the clock comes first among the numbers).
const char* skip_name(const char* text) {
    text = skip_blanks(text);
    if (const char* after = take_word(text, "modeline")) text = skip_blanks(after);
    if (*text != '"') {
        double clock = 0;
        const char* after_number = read_decimal(text, clock);
        bool number = after_number && (*after_number == '\0' || *after_number == ' ' ||
                                       *after_number == '\t');
        while (!number && *text && *text != ' ' && *text != '\t') ++text;
        return text;
    }
    ++text;
    while (*text && *text != '"') ++text;
    return *text == '"' ? text + 1 : nullptr;
}

bool ordered(int16_t display, int16_t sync_start, int16_t sync_end, int16_t total,
             int16_t max_total) {
    return display >= MinModelineSide && display <= MaxModelineSide && display <= sync_start &&
           sync_start <= sync_end && sync_end <= total && total <= max_total;
}

}  // namespace

const char* read_modeline(const char* text, Modeline& modeline) {
    Modeline m{};
    double mhz = 0;
    text = skip_name(text);
    if (!text) return "the modeline's name has no closing quote";
    text = read_decimal(text, mhz);
    int16_t* values[] = {&m.HDisplay, &m.HSyncStart, &m.HSyncEnd, &m.HTotal,
                         &m.VDisplay, &m.VSyncStart, &m.VSyncEnd, &m.VTotal};
    for (int16_t* value : values)
        if (text) text = read_integer(text, *value);
    if (!text) return "a modeline is a clock in MHz and 8 numbers of pixels and lines";
    m.HSyncPositive = 0;
    m.VSyncPositive = 0;
    while (*skip_blanks(text) != '\0') {
        const char* after = nullptr;
        if ((after = take_word(text, "+hsync")))
            m.HSyncPositive = 1;
        else if ((after = take_word(text, "-hsync")))
            m.HSyncPositive = 0;
        else if ((after = take_word(text, "+vsync")))
            m.VSyncPositive = 1;
        else if ((after = take_word(text, "-vsync")))
            m.VSyncPositive = 0;
        else if ((after = take_word(text, "interlace")))
            m.Interlace = 1;
        else if ((after = take_word(text, "doublescan")))
            m.DoubleScan = 1;
        else
            return "a modeline's flags are +hsync, -hsync, +vsync, -vsync, interlace and "
                   "doublescan";
        text = after;
    }
    if (m.Interlace && m.DoubleScan)
        return "a modeline is either interlaced or double-scanned, not both";
    if (mhz > 0 && mhz <= MaxDotClockHz / HzPerMHz)
        m.ClockHz = floor_to_int(double_add(double_mul(mhz, HzPerMHz), 0.5));
    // A clock that rounds to no hertz at all is none.
    if (m.ClockHz == 0)
        return LimitText<Text("the modeline's clock must be above 0 and at most "),
                         int32_t(MaxDotClockHz / HzPerMHz), Text(" MHz")>;
    if (!ordered(m.HDisplay, m.HSyncStart, m.HSyncEnd, m.HTotal, MaxRecordHTotal) ||
        !ordered(m.VDisplay, m.VSyncStart, m.VSyncEnd, m.VTotal, MaxFrameLines))
        return LimitText<Text("a modeline's values must rise from the picture to the total, the "
                              "picture "),
                         MinModelineSide, Text(" to "), MaxModelineSide>;
    // Per field, or in scanned lines, what the CRTC is to count.
    TimingRecord record{};
    modeline_to_timing(m, record);
    if (const char* problem = timing_shape_text(timing_shape_fault(record))) return problem;
    modeline = m;
    return nullptr;
}

void modeline_to_timing(const Modeline& modeline, TimingRecord& timing) {
    TimingRecord t{};
    // Pixels to the whole characters the CRTC counts of them.
    auto characters = [](int16_t pixels) {
        return int16_t(pixels / CharacterPixels * CharacterPixels);
    };
    t.HTotal = characters(modeline.HTotal);
    t.HDispEnd = characters(modeline.HDisplay);
    t.HBlankStart = t.HDispEnd;
    t.HSyncStart = characters(modeline.HSyncStart);
    t.HSyncEnd = characters(modeline.HSyncEnd);
    // The CRTC's blanking ends one character before the end of the line.
    t.HBlankEnd = int16_t(t.HTotal - HBlankEndBeforeTotal);
    // Frame lines to the lines the CRTC counts: per field, or doubled by the scan.
    auto lines = [&](int16_t frame) {
        if (modeline.Interlace) return int16_t(frame / 2);
        return modeline.DoubleScan ? int16_t(frame * 2) : frame;
    };
    t.VTotal = lines(modeline.VTotal);
    t.VDispEnd = lines(modeline.VDisplay);
    t.VBlankStart = t.VDispEnd;
    t.VSyncStart = lines(modeline.VSyncStart);
    t.VSyncEnd = lines(modeline.VSyncEnd);
    t.VBlankEnd = int16_t(t.VTotal - VBlankEndBeforeTotal);
    t.HSyncNegative = modeline.HSyncPositive ? 0 : 1;
    t.VSyncNegative = modeline.VSyncPositive ? 0 : 1;
    t.DoubleScan = modeline.DoubleScan;
    t.Interlace = modeline.Interlace;
    t.Width = t.HDispEnd;
    t.Height = displayed_height(t.VDispEnd, t.DoubleScan, t.Interlace);
    PllSetting setting{};
    t.DotClockHZ = pll_search(modeline.ClockHz, setting);
    t.HorzHZ = horizontal_frequency(t.DotClockHZ, t.HTotal);
    t.VertHZ = vertical_frequency(t.DotClockHZ, t.HTotal, t.VTotal, t.Interlace);
    timing = t;
}
