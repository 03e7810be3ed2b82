// The lines of a settings file applied to the running copy's block: each holds
// QUORVEL's command-line words (of any length) or a modeline, as QVTUNE /F: reads it;
// a comment starts at ";" or at a word that starts with "#" (transient/settings_file.h).
// Each line is taken as a command line of its own, every message it causes headed by
// the file's name and the line's number. A line that stops its walk (an unknown
// option, a word that is no option, a -# record cut short), a modeline that cannot be
// read and a line too long are named with the reason and skipped whole; the rest of
// the file is applied.
#pragma once
#include <cstdint>

constexpr char SettingsFileMark = '@';  // "@FILE" on the command line names a file

// The file QUORVEL.CFG beside the program, read by a first installation before its
// command line; none there is no error.
void apply_settings_beside_program();
// The file that "@FILE" names, read where the word stands. Returns 1 to go on (a file
// that cannot be opened is said), 0 when a settings file names another.
uint16_t apply_named_settings(const char* name);
