/*
 * Builds lines from a small chunk that is refilled from the file whenever it is used up, so a line
 * may span several chunks. After a successful open, next_text_line is called until it returns
 * false, then the file is closed.
 */
#include "transient/text_lines.h"
#include "hw/platform.h"

bool open_text_lines(TextLines& lines, const char* name, uint16_t limit) {
    lines.Handle = dos_open_file(name);
    lines.Limit = limit;
    lines.Length = lines.At = lines.Number = 0;
    return lines.Handle != NoFile;
}

bool next_text_line(TextLines& lines) {
    uint16_t length = 0;
    bool any = false;
    lines.TooLong = false;
    for (;;) {
        if (lines.At == lines.Length) {
            lines.Length = dos_read_file(lines.Handle, lines.Chunk, sizeof lines.Chunk);
            lines.At = 0;
            if (lines.Length == 0) break;
        }
        char c = lines.Chunk[lines.At++];
        // Set by line ends too, so a blank line is returned and numbered.
        any = true;
        if (c == '\n') break;
        if (c == '\r') continue;
        if (length < lines.Limit)
            lines.Line[length++] = c;
        else
            lines.TooLong = true;
    }
    lines.Line[length] = '\0';
    if (any) ++lines.Number;
    return any;
}

void close_text_lines(TextLines& lines) { dos_close_file(lines.Handle); }
