// A DOS text file read a line at a time (CR LF or LF ends a line, a last line may
// have no end), through a buffer in the program's data: both programs run alone.
#pragma once
#include <cstdint>

constexpr uint16_t MaxTextLine = 512;  // characters a line keeps, its 0 included

struct TextLines {
    uint16_t Handle;
    uint16_t Limit;  // characters a line may have; the rest of a longer one is dropped
    char Chunk[64];
    uint16_t Length, At;
    char Line[MaxTextLine];
    uint16_t Number;  // of the line in Line, from 1
    bool TooLong;     // the line had more than Limit characters
};

// Opens the file for reading; false when it cannot be opened. limit: below MaxTextLine.
bool open_text_lines(TextLines& lines, const char* name, uint16_t limit);
// Reads the next line into lines.Line without its end; false after the last.
bool next_text_line(TextLines& lines);
void close_text_lines(TextLines& lines);
