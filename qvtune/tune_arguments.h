// QVTUNE's command line: W H [REFRESH] [/M:monitor] [/P|/I] [/A] [/S], or a modeline
// in its stead, or /F:FILE of modelines, or /T [MODE], or /L, or /R, or /? (also /H,
// and no words).
#pragma once
#include <cstdint>

enum class TuneAction : uint8_t {
    Make,
    Modeline,
    ModelineFile,
    ListPresets,
    ListResident,
    Usage,
    TestPattern
};

// The scan a made timing must have: either, as the monitor's line ranges decide, or
// forced by /P or /I.
enum class TuneScan : uint8_t { Either, Progressive, Interlaced };

struct TuneRequest {
    TuneAction Action;
    int16_t Width;
    int16_t Height;
    double Refresh;       // Hz
    const char* Monitor;  // a preset's name or the 16 fields
    uint8_t MonitorGiven;  // by /M:; else the resident copy's monitor decides
    uint8_t AddToResident;
    uint8_t SaveToFile;  // /S: the timing kept in QUORVEL.CFG too
    uint16_t PatternMode;  // of /T, NoMode when none was given
    TuneScan Scan;
    const char* Modeline;  // its words joined by blanks, for Action Modeline
    const char* File;      // of /F:, for Action ModelineFile
    const char* Word;      // the word a refusal is about, or null
};

// Fills the request; null when the words make one, else what is wrong with them (and
// request.Word the word, when one is to blame).
const char* read_tune_arguments(uint16_t count, const char* const* words, TuneRequest& request);
