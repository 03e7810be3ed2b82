// QUORVEL.CFG, the file of settings beside QUORVEL.COM: its name from the program's
// own path, which DOS puts after the strings of the program's environment block; its
// comments; and
// the way it is replaced and read back, so that a power cut at any point leaves the old
// file or the new one readable. DOS cannot rename a file over an existing one, so:
//   1. QUORVEL.$$$ is written whole and closed (a cut leaves QUORVEL.CFG untouched);
//   2. QUORVEL.BAK, the file before last, is deleted;
//   3. QUORVEL.CFG is renamed QUORVEL.BAK;
//   4. QUORVEL.$$$ is renamed QUORVEL.CFG.
// Only between 3 and 4 is there no QUORVEL.CFG while QUORVEL.$$$ exists: a reader
// that finds it so reads QUORVEL.BAK, the old file whole.
#pragma once
#include <cstdint>

constexpr uint16_t MaxPathName = 80;  // a DOS path, its 0 included
struct SettingsNames {
    char File[MaxPathName];     // QUORVEL.CFG
    char Written[MaxPathName];  // QUORVEL.$$$
    char Backup[MaxPathName];   // QUORVEL.BAK
};

// Where the line's comment starts: at a ";" anywhere, or at a word that starts with
// "#" (a -# record's word starts with "-"); at its end when it has none.
uint16_t settings_comment(const char* line);
// The three names beside the program whose PSP is at psp; 0 when its environment block
// names no path (DOS before 3.0) or the path is too long.
uint16_t settings_names_of(uint16_t psp, SettingsNames& names);
// The settings to read: File, or Backup when a replacement was cut between its two
// renames; null when there is none.
const char* settings_to_read(const SettingsNames& names);
// Replaces File with the text written by write (which returns 0 when a write fell
// short) by the sequence above; null when done, else what failed (File then unchanged).
const char* replace_settings(const SettingsNames& names, uint16_t (*write)(uint16_t handle));
