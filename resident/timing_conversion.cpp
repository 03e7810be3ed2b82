// A ModeEntry keeps the fields of a TimingRecord in another order: the picture size
// comes before the CRTC values.
#include "resident/mode_table.h"

void timing_to_mode_entry(ModeEntry& entry, const TimingRecord& timing)
{
    entry.Width = timing.Width;
    entry.Height = timing.Height;
    entry.HTotal = timing.HTotal;
    entry.HDispEnd = timing.HDispEnd;
    entry.HBlankStart = timing.HBlankStart;
    entry.HSyncStart = timing.HSyncStart;
    entry.HSyncEnd = timing.HSyncEnd;
    entry.HBlankEnd = timing.HBlankEnd;
    entry.VTotal = timing.VTotal;
    entry.VDispEnd = timing.VDispEnd;
    entry.VBlankStart = timing.VBlankStart;
    entry.VSyncStart = timing.VSyncStart;
    entry.VSyncEnd = timing.VSyncEnd;
    entry.VBlankEnd = timing.VBlankEnd;
    entry.HSyncNegative = timing.HSyncNegative;
    entry.VSyncNegative = timing.VSyncNegative;
    entry.DoubleScan = timing.DoubleScan;
    entry.Interlace = timing.Interlace;
    entry.ReservedFlag = timing.ReservedFlag;
    entry.DotClockHZ = timing.DotClockHZ;
    entry.HorzHZ = timing.HorzHZ;
    entry.VertHZ = timing.VertHZ;
}

void mode_entry_to_timing(TimingRecord& timing, const ModeEntry& entry)
{
    timing.Width = entry.Width;
    timing.Height = entry.Height;
    timing.HTotal = entry.HTotal;
    timing.HDispEnd = entry.HDispEnd;
    timing.HBlankStart = entry.HBlankStart;
    timing.HSyncStart = entry.HSyncStart;
    timing.HSyncEnd = entry.HSyncEnd;
    timing.HBlankEnd = entry.HBlankEnd;
    timing.VTotal = entry.VTotal;
    timing.VDispEnd = entry.VDispEnd;
    timing.VBlankStart = entry.VBlankStart;
    timing.VSyncStart = entry.VSyncStart;
    timing.VSyncEnd = entry.VSyncEnd;
    timing.VBlankEnd = entry.VBlankEnd;
    timing.HSyncNegative = entry.HSyncNegative;
    timing.VSyncNegative = entry.VSyncNegative;
    timing.DoubleScan = entry.DoubleScan;
    timing.Interlace = entry.Interlace;
    timing.ReservedFlag = entry.ReservedFlag;
    timing.DotClockHZ = entry.DotClockHZ;
    timing.HorzHZ = entry.HorzHZ;
    timing.VertHZ = entry.VertHZ;
}
