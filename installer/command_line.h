// The command line: option words and user timing records, applied in order to the
// running copy's ResidentBlock (its defaults, or the block copied out of a resident
// copy).
#pragma once
#include "timing/timing_record.h"
#include <cstdint>

// Number of values that follow a "#" word.
constexpr uint16_t UserTimingValues = TimingFieldCount;

// Applies every word; returns 1 when all were taken (go on), 0 when the walk stopped.
// On success the video memory size is settled from the options or the card.
uint16_t parse_command_line(uint16_t count, const char* const* words);
// The walk alone, over any list of words in the command line's form ("-x4", "/E", a
// "-#" followed by its values, "@FILE" for the lines of a settings file): each applied
// in order, 1 when all were taken, 0 when one stopped it (the help, a word it does not
// know). The video memory is left as the words set it.
uint16_t apply_option_words(uint16_t count, const char* const* words);
// One option word without its leading "-" or "/": a row of the option table, or one of
// the options that are code; returns 1 to go on, 0 to stop.
uint16_t apply_option(const char* text);
// Builds a timing from the UserTimingValues words at values and, when it passes its
// check against the monitor in force (the -r option's, at this point of the walk), adds
// it to the mode table as a mode pair, or for a VGA mode (vga_mode, else NoVgaMode) puts
// it in that mode's record when it is of the mode's picture size; else prints why it is
// refused and leaves the table as it was: a word that is no number or does not fit its
// field (by the field's name and the word), a timing the check refuses, a full table,
// or a record of another size than its mode's picture.
void add_user_timing(uint16_t vga_mode, const char* const* values);
// The timing into the mode table as a mode pair when it passes its check against the
// monitor in force and the table has room, else refusal (a format given the width and
// height), the reason and a new line.
void add_timing_record(const TimingRecord& timing, const char* refusal);
