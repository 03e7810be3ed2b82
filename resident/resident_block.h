// The resident copy's configuration and state in one contiguous record, exchanged
// whole with later runs of the program; its defaults; and the system's own
// protected-mode interface provider, which the -p option consults.
#pragma once
#include "timing/made_timing.h"
#include "timing/placement.h"
#include "timing/timing_record.h"
#include "timing/vga_pictures.h"
#include <cstdint>

constexpr uint16_t ModeTableSlots = 63;
constexpr uint16_t ModeSlots = 56;           // slots 0 to 55 hold the VBE modes
constexpr uint16_t FirstVgaRecordSlot = 56;  // then the VGA modes' own records
constexpr uint16_t LastModeXSlot = 62;       // the last captured Mode X timing
static_assert(FirstVgaRecordSlot + VgaRecordCount == LastModeXSlot, "the slots in order");
// The mark of a valid block, as the program's copies and companions have always known it.
constexpr uint16_t ValidSignature = 12345;

struct __attribute__((packed)) ModeTable {
    ModeEntry Slot[ModeTableSlots];
};

struct __attribute__((packed)) DisplayState {
    uint16_t BitsPerPixel;
    uint16_t PixelsPerScanLine;
    uint16_t BytesPerScanLine;
    uint16_t MaxScanLines;
    uint32_t VideoMemoryBytes;
};

struct __attribute__((packed)) ResidentOptions {
    uint8_t UnloadRequest;
    // The timer entry reads these two as one word.
    uint8_t Enabled;
    uint8_t VgaHookEnabled;
    uint8_t VideoMemoryMB;
    uint8_t ModeXWaitTime;
    Placement Picture;
    uint8_t OwnProtectedModeInterface;
    uint8_t DbcsTextMode;
    uint8_t OriginalVesa1024x768;
    // VBE 1.2's standard mode numbers answered and set as the offered mode of their
    // size and colour layout (resident/standard_vbe_modes.h).
    uint8_t StandardVbeNumbers;
    uint8_t TrueInterlace;  // the Voodoo3 scans out both fields of an interlaced frame
    // The timer hook holds the syncs off while a program's own timing lies outside the
    // monitor's range (resident/sync_guard.h).
    uint8_t SyncGuard;
};

// The monitor that the mode table's timings were made for (the installer's -r option):
// which one it is, and the line and frame rates it takes, against which later runs
// check the timings they add and the sync guard judges the timings programs write.
// The generator's porches are the installer's business and are not kept. Without a
// monitor the rates are those of the built-in timings.
constexpr uint8_t NoMonitor = 0;           // the built-in timings, for no monitor in particular
constexpr uint8_t OwnMonitorRange = 0xFF;  // a range the user gave in its 16 fields
// The sync guard's form of the rates: each range from its lowest value, each end
// widened by half a percent of it as the installer judges timings (RangeTolerance), in
// whole hertz for lines and hundredths for frames.
struct __attribute__((packed)) GuardRates {
    uint32_t LineLow, LineSpan;
    uint32_t FrameLow, FrameSpan;
};
struct __attribute__((packed)) MonitorInForce {
    uint8_t Preset;  // NoMonitor, OwnMonitorRange, or the preset's place in the list plus 1
    uint32_t LineRateMin, LineRateMax;    // hundredths of a hertz
    uint16_t FrameRateMin, FrameRateMax;  // hundredths of a hertz
    GuardRates Guard;
};
constexpr uint32_t GuardTolerance = 200;  // the half percent as a divisor
constexpr uint32_t HundredthsPerHertz = 100;
constexpr GuardRates guard_rates(uint32_t line_min, uint32_t line_max, uint32_t frame_min,
                                 uint32_t frame_max) {
    uint32_t line_low = (line_min - line_min / GuardTolerance) / HundredthsPerHertz;
    uint32_t frame_low = frame_min - frame_min / GuardTolerance;
    return GuardRates{line_low,
                      (line_max + line_max / GuardTolerance) / HundredthsPerHertz - line_low,
                      frame_low, frame_max + frame_max / GuardTolerance - frame_low};
}
// The built-in timings' 15-17 kHz lines at any frame rate, for no monitor in particular.
constexpr MonitorInForce BuiltinTimingRates = {NoMonitor, 1500000, 1700000, 0, 0xFFFF,
                                               guard_rates(1500000, 1700000, 0, 0xFFFF)};

// The Mode X picture sizes that get a timing made for them when the table lacks one.
constexpr uint16_t ModeXTimingCount = 13;

struct __attribute__((packed)) ResidentBlock {
    uint16_t ResidentPsp;
    uint16_t Signature;
    ModeTable Modes;
    uint16_t OriginalModeCount;
    DisplayState Display;
    uint8_t ModeXCountdown;
    // Whether the sync guard holds the syncs off (resident/sync_guard.h: SYNCS_HELD).
    // Like the countdown, the resident copy's own: a later run reads it and leaves it
    // as the copy has it.
    uint8_t SyncsHeld;
    ResidentOptions Options;
    MonitorInForce Monitor;
    // What the re-timing sequences get for a picture size the table does not hold:
    // DefaultTiming, or the first built-in size made for the monitor in force.
    TimingRecord FallbackTiming;
    // The timings the installer made for the monitor in force for the Mode X picture
    // sizes programs set that the table lacks (transient/mode_x_timings.h), in order of
    // area; all 0 where the monitor takes no timing of that size.
    MadeTiming ModeXTimings[ModeXTimingCount];
};

// The block of a first installation, before the option defaults and the command line
// are applied: every option 0. Leaves the mode table and the display state as they are.
void resident_block_defaults(ResidentBlock& block, uint16_t psp);

// The system's own protected-mode interface table for VBE function 4F0Ah. The system
// has none: every query answers 0, so the card BIOS's own answer is what programs get.
uint16_t pm_interface_available();
uint16_t pm_interface_offset();
uint16_t pm_interface_segment();
uint16_t pm_interface_length();
