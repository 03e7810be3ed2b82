// quorvel-sim: runs commands against a simulated PC. Bad input stops the run with a
// message naming the line and exit status 2; a simulated crash stops it with status 1.
#include "platform/sim/sim_fault.h"
#include "tools/sim_tool.h"
#include "tools/tool_options.h"
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFault = 1;
constexpr int ExitBadInput = 2;

std::vector<std::string> words_of(const std::string& line) {
    // A comment starts with a word that begins with '#', so that the program's own
    // "-#" timing records stay on a run line.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word && word[0] != '#';) words.push_back(word);
    return words;
}

int run_commands(std::istream& in, const std::string& source, sim::Pc& pc) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> words = words_of(line);
        if (words.empty()) continue;
        std::string where = source + ":" + std::to_string(number) + ": ";
        try {
            const tool::Command* command = tool::find_command(words[0]);
            if (command == nullptr) throw tool::InputError("unknown command \"" + words[0] + "\"");
            words.erase(words.begin());
            std::cout << command->run(pc, words) << "\n";
        } catch (const tool::InputError& error) {
            std::cerr << where << error.what() << "\n";
            return ExitBadInput;
        } catch (const sim::Fault& fault) {
            std::cerr << where << fault.what() << "\n";
            return ExitFault;
        }
    }
    return ExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    tool::Options options;
    try {
        options = tool::parse_options(argc, argv);
    } catch (const tool::InputError& error) {
        std::cerr << "quorvel-sim: " << error.what() << "\n" << tool::usage_text();
        return ExitBadInput;
    }
    if (options.help) {
        std::cout << tool::usage_text();
        return ExitOk;
    }
    sim::Pc pc(options.config);
    if (options.command_file.empty()) return run_commands(std::cin, "stdin", pc);
    std::ifstream file(options.command_file);
    if (!file) {
        std::cerr << "quorvel-sim: cannot open " << options.command_file << "\n";
        return ExitBadInput;
    }
    return run_commands(file, options.command_file, pc);
}
