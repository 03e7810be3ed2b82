#include "tools/sim_tool.h"

namespace tool {
namespace {

std::vector<Command>& table() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace

CommandEntry::CommandEntry(const char* name, const char* usage, CommandFunction run) {
    table().push_back(Command{name, usage, run});
}

const Command* find_command(const std::string& name) {
    for (const Command& command : table())
        if (name == command.name) return &command;
    return nullptr;
}

const std::vector<Command>& all_commands() { return table(); }

}  // namespace tool
