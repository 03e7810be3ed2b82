// QUORVEL's options that set one field of the resident options, a row each: the command
// line applies them, the status report shows them, a new block takes their defaults and
// the usage text lists them, all from this table. The options that do more than set a
// field (-h, -u, -i, -l, -r, -# and the card check of -t) are the command line's code.
#pragma once
#include "resident/resident_block.h"
#include <cstdint>

enum class OptionKind : uint8_t {
    Toggle,  // each use flips the flag between 0 and 1
    Range,   // the number after the letter, taken when it lies in the row's range
};

// How the field holds its value, and so how the status shows it.
enum class FieldWidth : uint8_t {
    Byte,        // 0 to 255
    SignedByte,  // stored as its low 8 bits, shown from -128 to 127
    Word,        // a signed 16-bit value
};

struct OptionRow {
    char Letter;  // upper case: the command line takes either case
    OptionKind Kind;
    uint8_t Field;  // offset in ResidentOptions
    FieldWidth Width;
    int16_t Min, Max;     // a range's values
    const char* Refusal;  // a range's message for a value outside them
    // The status line: "\t Label = " with "on" or "off", or the number and Unit.
    const char* Label;
    const char* Unit;
    int16_t Default;
    // Null, or whether this build can have the option on: while it cannot, the field
    // stays 0 and the status leaves its line out.
    uint16_t (*Available)();
    const char* Usage;  // its lines of the usage text
};

// In the order of the status report.
extern const OptionRow OptionRows[];
extern const uint8_t OptionRowCount;

// The usage lines of the options that are code, and the order in which the usage text
// lists every option by its letter.
struct CommandUsage {
    char Letter;
    const char* Usage;
};
extern const CommandUsage CommandUsages[];
extern const uint8_t CommandUsageCount;
extern const char UsageOrder[];

// The row of an upper-case letter; null when the letter has none.
const OptionRow* find_option_row(char letter);
bool option_available(const OptionRow& row);
// The field's value as the status shows it, and its setting.
int16_t option_field(const ResidentOptions& options, const OptionRow& row);
void set_option_field(ResidentOptions& options, const OptionRow& row, int16_t value);
// Every row's field to its default; UnloadRequest and the rest are left as they are.
void option_defaults(ResidentOptions& options);
