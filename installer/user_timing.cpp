#include <cstdint>
#include "installer/command_line.h"
#include "installer/number_text.h"
#include "resident/mode_table.h"
#include "timing/frequency.h"
#include "timing/timing_record.h"

void add_user_timing(const char* const* values) {
    ModeEntry entry = {};
    uint16_t next = 0;
    auto word16 = [&]() { return int16_t(read_number(values[next++])); };
    auto word32 = [&]() { return int32_t(read_number(values[next++])); };
    entry.HTotal = word16();
    entry.HDispEnd = word16();
    entry.HBlankStart = word16();
    entry.HSyncStart = word16();
    entry.HSyncEnd = word16();
    entry.HBlankEnd = word16();
    entry.VTotal = word16();
    entry.VDispEnd = word16();
    entry.VBlankStart = word16();
    entry.VSyncStart = word16();
    entry.VSyncEnd = word16();
    entry.VBlankEnd = word16();
    entry.HSyncNegative = word16();
    entry.VSyncNegative = word16();
    entry.DoubleScan = word16();
    entry.Interlace = word16();
    entry.ReservedFlag = word16();
    entry.DotClockHZ = word32();
    entry.HorzHZ = word32();
    entry.VertHZ = word32();
    entry.Width = entry.HDispEnd;
    entry.Height = displayed_height(entry.VDispEnd, entry.DoubleScan, entry.Interlace);
    mode_table_add(entry);
}
