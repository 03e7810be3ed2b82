// quorvel-sim: commands that drive a simulated PC, one per input line, each printing
// one result line "NAME key=value ...". A command lives in its own file and enters
// the table with a CommandEntry at namespace scope.
#pragma once
#include "platform/sim/pc.h"
#include "timing/monitor_range.h"
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tool {

// Bad input on a command line; the message is shown with the line's number.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words after the command name; returns the whole result line.
using CommandFunction = std::string (*)(sim::Pc& pc, const std::vector<std::string>& args);

struct CommandEntry {
    CommandEntry(const char* name, const char* usage, CommandFunction run);
};

struct Command {
    const char* name;
    const char* usage;
    CommandFunction run;
};

// Null when no command has that name.
const Command* find_command(const std::string& name);
const std::vector<Command>& all_commands();

// Numbers: decimal (an optional leading '-') or hexadecimal digits without prefix,
// checked against the range; a malformed or out-of-range text is an InputError.
int64_t parse_decimal(const std::string& text, int64_t min, int64_t max, const std::string& what);
uint32_t parse_hex(const std::string& text, uint32_t max, const std::string& what);
// "KEY=VALUE" split at the first '='; an InputError without one.
void split_assignment(const std::string& word, std::string& key, std::string& value);
void expect_arguments(const std::vector<std::string>& args, size_t count, const char* usage);

// A register's word and a byte: the largest value and the hexadecimal digits in a
// result line of each.
constexpr uint32_t WordMax = 0xFFFF;
constexpr int WordDigits = 4;
constexpr uint32_t ByteMax = 0xFF;
constexpr int ByteDigits = 2;

// The words from first on as a monitor preset's name or its 16 fields, quotes around
// them dropped; without such words, text (a preset's name) as it stands. text ends as
// the monitor's text; an InputError when it is neither.
MonitorRange monitor_argument(const std::vector<std::string>& args, size_t first,
                              std::string& text);

// Runs a program of the system on the PC with the words as its command line; returns
// its console output, ended by a line end, for the result line to follow.
std::string program_output(sim::Pc& pc, const std::vector<std::string>& args,
                           sim::Pc::ProgramMain main, sim::RunResult& result);

// Formatting of result values.
std::string hex(uint32_t value, int digits);
std::string fixed(double value, int decimals);
// A count of tenths or hundredths as a decimal: decimal_text(156601, 1) is "15660.1".
std::string decimal_text(int32_t scaled, int decimals);

}  // namespace tool
