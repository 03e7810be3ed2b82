#include <cstdint>
#include "installer/command_line.h"
#include "installer/number_text.h"
#include "resident/mode_table.h"
#include "timing/frequency.h"
#include "timing/timing_record.h"

void add_user_timing(const char* const* values) {
    ModeEntry entry = {};
    uint16_t next = 0;
#define READ_USER_FIELD(type, name) entry.name = type(read_number(values[next++]));
    TIMING_FIELDS(READ_USER_FIELD)
#undef READ_USER_FIELD
    entry.Width = entry.HDispEnd;
    entry.Height = displayed_height(entry.VDispEnd, entry.DoubleScan, entry.Interlace);
    mode_table_add(entry);
}
