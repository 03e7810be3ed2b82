#include "qvtune/command_lines.h"
#include "hw/platform.h"
#include "transient/console_print.h"
#include "qvtune/scratch.h"
#include "qvtune/setup_words.h"

namespace {

constexpr char Program[] = "QUORVEL";

struct CommandLine {
    char (&Text)[MaxWordText];
    uint16_t Length;
};
static_assert(MaxCommandLine < MaxWordText, "a command line and its 0 fit the line's room");

CommandLine line{scratch.Step.Line, 0};

void end_line() {
    console_print("%s\n", line.Text);
    line.Length = text_print(line.Text, sizeof line.Text, "%s", Program);
}

void take_unit(const char* unit) {
    uint16_t length = 0;
    while (unit[length] != '\0') ++length;
    if (line.Length + 1 + length > MaxCommandLine && line.Length > sizeof Program - 1) end_line();
    line.Length = uint16_t(line.Length + text_print(line.Text + line.Length,
                                                    uint16_t(sizeof line.Text - line.Length),
                                                    " %s", unit));
}

}  // namespace

void print_setup_lines() {
    line.Length = text_print(line.Text, sizeof line.Text, "%s", Program);
    setup_units(take_unit);
    end_line();
}
