#include "harness/guest_report.h"
#include <regex>
#include <sstream>
#include <stdexcept>

namespace bochs {

namespace {

const char* const GuestModule = "BIOS";

bool starts_with(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool starts_step(const std::string& line) {
    return starts_with(line, "[") || starts_with(line, "> ") || starts_with(line, "< ");
}

template <typename Value, typename Parse>
std::vector<Value> matches(const std::vector<LogLine>& section, const std::regex& pattern,
                           Parse parse) {
    std::vector<Value> values;
    std::smatch m;
    for (const LogLine& line : section)
        if (std::regex_search(line.Text, m, pattern)) values.push_back(parse(m));
    return values;
}

}  // namespace

Readings client_readings(const std::string& console, const std::string& command, int occurrence) {
    std::istringstream in(console);
    std::string line;
    std::string header = "[" + command + "]";
    int seen = -1;
    while (std::getline(in, line) && seen < occurrence)
        if (line == header) ++seen;
    Readings readings;
    if (seen < occurrence) return readings;
    do {
        if (starts_step(line)) break;
        size_t eq = line.find('=');
        if (eq != std::string::npos) readings[line.substr(0, eq)] = line.substr(eq + 1);
    } while (std::getline(in, line));
    return readings;
}

uint32_t hex(const Readings& readings, const std::string& key) {
    return uint32_t(std::stoul(readings.at(key), nullptr, 16));
}

std::vector<ArenaBlock> arena_blocks(const std::string& console, int occurrence) {
    std::istringstream in(console);
    std::string line;
    std::vector<ArenaBlock> blocks;
    int seen = -1;
    while (std::getline(in, line)) {
        if (line == "[arena]") {
            ++seen;
        } else if (seen == occurrence && starts_step(line)) {
            break;
        } else if (seen == occurrence && starts_with(line, "arena=")) {
            std::istringstream fields(line.substr(6));
            ArenaBlock b{};
            fields >> std::hex >> b.Segment >> b.Signature >> b.Owner >> b.Size >> b.Name;
            blocks.push_back(b);
        }
    }
    return blocks;
}

std::vector<LogLine> log_section(const std::vector<LogLine>& log, const std::string& marker,
                                 int occurrence) {
    std::vector<LogLine> section;
    int seen = -1;
    for (const LogLine& line : log) {
        bool guest = line.Module == GuestModule;
        if (seen == occurrence) {
            if (guest && starts_step(line.Text)) break;
            section.push_back(line);
        } else if (guest && starts_with(line.Text, marker)) {
            ++seen;
        }
    }
    return section;
}

std::vector<double> pll_clocks_mhz(const std::vector<LogLine>& section) {
    static const std::regex pattern(R"(Setting VCLK #3 \(pllCtrl0\) = ([0-9.]+) MHz)");
    return matches<double>(section, pattern, [](const std::smatch& m) { return std::stod(m[1]); });
}

std::vector<double> video_clocks_mhz(const std::vector<LogLine>& section) {
    static const std::regex pattern(R"(Using video clock ([0-9.]+) MHz)");
    return matches<double>(section, pattern, [](const std::smatch& m) { return std::stod(m[1]); });
}

std::vector<DerivedTiming> derived_timings(const std::vector<LogLine>& section) {
    static const std::regex pattern(R"(hfreq = ([0-9.]+) kHz / vfreq = ([0-9]+) Hz)");
    return matches<DerivedTiming>(section, pattern, [](const std::smatch& m) {
        return DerivedTiming{std::stod(m[1]), std::stoi(m[2])};
    });
}

std::vector<ScreenSwitch> screen_switches(const std::vector<LogLine>& section) {
    static const std::regex pattern(R"(switched to ([0-9]+) x ([0-9]+) x ([0-9]+) @ ([0-9]+) Hz)");
    return matches<ScreenSwitch>(section, pattern, [](const std::smatch& m) {
        return ScreenSwitch{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
    });
}

}  // namespace bochs
