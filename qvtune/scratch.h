// QVTUNE's buffers that are live only within one step of the program share one area:
// a line of the test pattern while it is drawn; or, between two drawings, the timings
// a key changes, the lines of a file while it is read or rewritten and the words of
// the set-up. QVTUNE runs alone, so they live in its data, not on its stack.
#pragma once
#include "resident/resident_block.h"
#include "timing/modeline.h"
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include "transient/settings_file.h"
#include "transient/text_lines.h"
#include <cstdint>

constexpr int16_t MaxPatternLine = 2048;   // pixels; the widest the table can hold
// Each timing is a pair of VBE modes or a VGA mode record.
constexpr uint16_t MaxTimings = ModeSlots / 2 + VgaRecordCount;
constexpr uint16_t MaxWordText = 128;      // a word, a -# record, a line of them

union QvtuneScratch {
    struct {
        uint8_t Colours[MaxPatternLine];
        uint8_t Bytes[MaxPatternLine * 2];
    } PatternLine;
    struct {
        ModeEntry Changed[MaxTimings];  // by the last key, for the resident copy's table
        TextLines Modelines;  // /F:'s file, open while /S rewrites QUORVEL.CFG
        TextLines Settings;   // QUORVEL.CFG as it was, while it is rewritten
        char Unit[MaxWordText];     // a word of the set-up
        char Line[MaxWordText];     // a QUORVEL line of them
        char Monitor[MaxWordText];  // the -r monitor's text
        char Record[MaxWordText];   // a -# record
        char ModelineText[MaxWordText];  // the command line's modeline, its words joined
        MonitorRange Range;  // the monitor a timing is made for
        Modeline Made;       // and the modeline made for it,
        TimingRecord Timing;  // and its timing
        MonitorRange FreshRange;  // a fresh copy's, for the set-up
        TimingRecord FreshTiming, KeptTiming;
        Modeline FileModeline;  // a modeline of a file read, and its timing
        TimingRecord FileTiming;
        Modeline SavedModeline;  // a modeline of QUORVEL.CFG, and its timing
        TimingRecord SavedTiming;
        TimingRecord ListedTiming;  // a mode of /R's list
        SettingsNames Names;  // QUORVEL.CFG and the names its replacement takes
    } Step;
};

extern QvtuneScratch scratch;
