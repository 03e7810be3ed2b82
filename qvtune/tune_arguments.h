// QVTUNE's command line: W H [REFRESH] [/M:monitor] [/A], or /T [MODE], or /L, or /?.
#pragma once
#include <cstdint>

enum class TuneAction : uint8_t { Make, ListPresets, Usage, TestPattern };

struct TuneRequest {
    TuneAction Action;
    int16_t Width;
    int16_t Height;
    double Refresh;       // Hz
    const char* Monitor;  // a preset's name or the 16 fields
    uint8_t AddToResident;
    uint16_t PatternMode;  // of /T, NoMode when none was given
};

// Fills the request; null when the words make one, else what is wrong with them.
const char* read_tune_arguments(uint16_t count, const char* const* words, TuneRequest& request);
