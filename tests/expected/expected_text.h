// The program's texts as the user sees them, from the files beside this header, which
// the DOSBox tests read too: the status report and the usage text.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace expected_text {

// A file of the source tree, path relative to its top.
inline std::string source_file(const std::string& path) {
    std::ifstream file(std::string(QUORVEL_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string text_file(const std::string& name) {
    return source_file("tests/expected/" + name);
}

// The status of a first installation with the defaults on a 16 MB card, each change a
// status label and the value its line shows instead (the unit after the value stays).
inline std::string status(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    std::string text = text_file("status.txt");
    for (const auto& [label, value] : changes) {
        std::string start = "\t " + label + " = ";
        size_t at = text.find(start);
        if (at == std::string::npos) return "no status line " + label;
        at += start.size();
        size_t end = text.find_first_of(" \n", at);
        text.replace(at, end - at, value);
    }
    return text;
}

inline std::string usage() { return text_file("usage.txt"); }

}  // namespace expected_text
