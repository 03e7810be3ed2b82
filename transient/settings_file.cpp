/*
 * Works out where the settings files lie, which of them to read and how a new text takes the place
 * of the old. settings_names_of comes first, because settings_to_read and replace_settings work on
 * the names it fills in. Files are reached by name through DOS calls, and existence is tested by
 * opening a file and closing it again.
 */
#include "transient/settings_file.h"
#include "hw/platform.h"

namespace {

constexpr uint16_t PspEnvironment = 0x2C;  // the segment of the program's environment
constexpr uint16_t EnvironmentBytes = 0x8000;  // DOS's largest environment block
constexpr char FileName[] = "QUORVEL.CFG";
constexpr char WrittenName[] = "QUORVEL.$$$";
constexpr char BackupName[] = "QUORVEL.BAK";

bool path_separator(char c) { return c == '\\' || c == '/' || c == ':'; }

// The directory part of path (up to its last separator) and then name.
uint16_t beside(const char* path, uint16_t directory, const char* name, char (&out)[MaxPathName]) {
    uint16_t length = 0;
    for (; length < directory; ++length) out[length] = path[length];
    for (; *name != '\0'; ++name) {
        // Leaves room for the closing 0, so a joined name may have 79 characters at most; a longer
        // one fails rather than being cut short.
        if (length + 1 >= MaxPathName) return 0;
        out[length++] = *name;
    }
    out[length] = '\0';
    return 1;
}

bool exists(const char* name) {
    uint16_t handle = dos_open_file(name);
    if (handle == NoFile) return false;
    dos_close_file(handle);
    return true;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Goes word by word, testing for "#" only where a word starts but for ";" inside words too: "640
// a#b ;x" gives 8, the place of the ";".
uint16_t settings_comment(const char* line) {
    uint16_t at = 0;
    for (;;) {
        while (blank(line[at])) ++at;
        if (line[at] == '\0' || line[at] == ';' || line[at] == '#') return at;
        while (line[at] != '\0' && !blank(line[at]) && line[at] != ';') ++at;
    }
}

uint16_t settings_names_of(uint16_t psp, SettingsNames& names) {
    uint16_t segment = far_read16(FarAddress{PspEnvironment, psp});
    // A program may have given its environment back to DOS: then the block is another's.
    if (segment == 0 || memory_arena_walk(uint16_t(segment - 1)).Owner != psp) return 0;
    // The strings end with an empty one; a count word follows, then the path.
    uint16_t at = 0;
    // Stops on the 0 that ends the last string when another 0 follows. With "A=1" alone that is
    // offset 3, so the count word is at 5 and the path at 7.
    while (far_read8(FarAddress{at, segment}) != 0 ||
           far_read8(FarAddress{uint16_t(at + 1), segment}) != 0)
        if (++at >= EnvironmentBytes) return 0;
    at = uint16_t(at + 2);
    if (far_read16(FarAddress{at, segment}) == 0) return 0;
    at = uint16_t(at + 2);
    static char path[MaxPathName];
    uint16_t length = 0, directory = 0;
    for (;; ++length) {
        if (length + 1 >= MaxPathName) return 0;
        char c = char(far_read8(FarAddress{uint16_t(at + length), segment}));
        if (c == '\0') break;
        path[length] = c;
        // One past the separator, so that beside copies it too: "C:\Q\QUORVEL.COM" gives 5. A path
        // without a separator leaves 0, and the bare file names are used.
        if (path_separator(c)) directory = uint16_t(length + 1);
    }
    return beside(path, directory, FileName, names.File) &&
                   beside(path, directory, WrittenName, names.Written) &&
                   beside(path, directory, BackupName, names.Backup)
               ? 1
               : 0;
}

const char* settings_to_read(const SettingsNames& names) {
    if (exists(names.File)) return names.File;
    // A backup on its own does not count: the written file must be there as well, as the sign of a
    // replacement cut short.
    return exists(names.Written) && exists(names.Backup) ? names.Backup : nullptr;
}

const char* replace_settings(const SettingsNames& names, uint16_t (*write)(uint16_t handle)) {
    dos_delete_file(names.Written);
    uint16_t handle = dos_create_file(names.Written);
    if (handle == NoFile) return "it cannot be created";
    uint16_t written = write(handle);
    // The close stands first in the condition so that the handle is closed even when write
    // reported a failure.
    if (dos_close_file(handle) == 0 || written == 0) {
        dos_delete_file(names.Written);
        return "the disk is full or failed";
    }
    dos_delete_file(names.Backup);
    bool had_file = exists(names.File);
    if (had_file && dos_rename_file(names.File, names.Backup) == 0)
        return "the old file cannot be renamed";
    if (dos_rename_file(names.Written, names.File) == 0) {
        // Gives the old settings their name back; without a previous file there is nothing to
        // restore.
        if (had_file) dos_rename_file(names.Backup, names.File);
        return "the new file cannot be renamed";
    }
    return nullptr;
}
