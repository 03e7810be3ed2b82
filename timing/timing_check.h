// Whether a timing can go into the mode table: what the CRTC counts of it, the
// clock the card's synthesiser makes for it, and its rates against the monitor in
// force. The modeline reader and the generator hold their timings to the same
// counts; the installer and QVTUNE check every user timing before it is added.
#pragma once
#include "timing/crtc_counts.h"
#include "timing/monitor_range.h"
#include "timing/range_check.h"
#include "timing/timing_record.h"
#include <cstdint>

// What the CRTC counts: a line of 5 to 512 characters (CRTC 0x00 holds the total
// less 5), a frame of up to 2048 lines per field, a horizontal sync pulse of 1 to 63
// characters (its end compares 6 bits, and any pulse of at least 8 and at most 504
// pixels keeps its whole characters wherever the picture position moves it) and a
// vertical one of 1 to 16 lines (its end compares 4 bits).
constexpr int16_t MinRecordHTotal = HTotalAddedCharacters * CharacterPixels;
constexpr int16_t MaxRecordHTotal = 4096;
constexpr int16_t MaxRecordVTotal = 2048;
// While the Voodoo3 scans out both fields, the CRTC counts the whole frame, twice the
// field and its half line: at most the 11-bit total's 2047 and the 2 lines it adds.
constexpr int16_t MaxCardFieldsFrame = 2047 + VTotalAddedLines;
constexpr int16_t MinHSyncPixels = CharacterPixels;
constexpr int16_t MaxHSyncPixels = 63 * CharacterPixels;
constexpr int16_t MinVSyncLines = 1;
constexpr int16_t MaxVSyncLines = 16;

// The line rates a 15 kHz monitor takes when no monitor is in force, in Hz.
constexpr double StandardLineRateMin = 15000;
constexpr double StandardLineRateMax = 17000;

enum class TimingFault : uint8_t {
    None,
    Size,             // the picture's width or height is not positive
    Order,            // the values do not rise as a timing's must
    LineTotal,        // a line the CRTC does not count
    FrameTotal,       // a frame the CRTC does not count
    HorizontalPulse,  // a horizontal sync pulse the CRTC does not make
    VerticalPulse,    // a vertical one likewise
    FieldsFrameTotal, // an interlaced frame it does not count while the card scans fields
    Clock,            // a clock the synthesiser does not make
    OutOfRange,       // rates outside the monitor's range
};

// The faults the CRTC alone finds (Size to VerticalPulse): horizontally and
// vertically the display end, blanking start, sync start, sync end, blanking end and
// total rise, none falling back.
TimingFault timing_shape_fault(const TimingRecord& timing);
// What is wrong, for a fault of the shape or of the frame the card's fields make; null
// for the others.
const char* timing_shape_text(TimingFault fault);

struct TimingCheck {
    TimingFault Fault;
    int32_t ClockHz;    // what the synthesiser makes for the record's clock
    TimingRates Rates;  // from that clock; set once the shape and the clock pass
    uint16_t Standard;  // 1 when the line rate lies in 15-17 kHz
};

// The shape, then (card_fields: the card scans out both fields, the installer's -t) the
// interlaced frame as the CRTC counts it, then the clock (at most 135 MHz, and what the synthesiser makes for it
// within RangeTolerance of it), then, with a monitor (null: none in force), the rates
// of the whole characters the CRTC counts at that clock against its range as QVTUNE
// judges them.
TimingCheck check_timing(const TimingRecord& timing, const MonitorRange* monitor,
                         uint16_t card_fields);
