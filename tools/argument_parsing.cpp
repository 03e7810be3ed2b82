#include "tools/sim_tool.h"
#include <cstdio>

namespace tool {
namespace {

constexpr int64_t DecimalLimit = int64_t(1) << 40;  // well beyond any field's range

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int64_t parse_decimal(const std::string& text, int64_t min, int64_t max, const std::string& what) {
    size_t at = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (at == text.size()) throw InputError(what + " is not a number: \"" + text + "\"");
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            throw InputError(what + " is not a number: \"" + text + "\"");
        value = value * 10 + (text[at] - '0');
        if (value > DecimalLimit) throw InputError(what + " is out of range: " + text);
    }
    if (text[0] == '-') value = -value;
    if (value < min || value > max)
        throw InputError(what + " is out of range (" + std::to_string(min) + " to " +
                         std::to_string(max) + "): " + text);
    return value;
}

uint32_t parse_hex(const std::string& text, uint32_t max, const std::string& what) {
    if (text.empty()) throw InputError(what + " has no hexadecimal digits");
    uint64_t value = 0;
    for (char c : text) {
        int digit = hex_digit(c);
        if (digit < 0) throw InputError(what + " is not hexadecimal: \"" + text + "\"");
        value = value * 16 + uint64_t(digit);
        if (value > max)
            throw InputError(what + " is out of range (at most " + hex(max, 0) + "): " + text);
    }
    return uint32_t(value);
}

void split_assignment(const std::string& word, std::string& key, std::string& value) {
    size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
        throw InputError("expected KEY=VALUE, found \"" + word + "\"");
    key = word.substr(0, equals);
    value = word.substr(equals + 1);
}

void expect_arguments(const std::vector<std::string>& args, size_t count, const char* usage) {
    if (args.size() != count) throw InputError(std::string("usage: ") + usage);
}

std::string hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string decimal_text(int32_t scaled, int decimals) {
    int32_t unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, size_t(decimals) - fraction.size(), '0');
    return std::to_string(scaled / unit) + "." + fraction;
}

MonitorRange monitor_argument(const std::vector<std::string>& args, size_t first,
                              std::string& text) {
    if (first < args.size()) {
        text.clear();
        for (size_t i = first; i < args.size(); ++i) text += (text.empty() ? "" : " ") + args[i];
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
    }
    MonitorRange range{};
    if (const char* problem = monitor_range_of(text.c_str(), range))
        throw InputError("monitor \"" + text + "\": " + problem);
    return range;
}

}  // namespace tool
