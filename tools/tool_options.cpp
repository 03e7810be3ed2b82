#include "tools/tool_options.h"
#include "tools/sim_tool.h"

namespace tool {
namespace {

constexpr int64_t MinMemoryMb = 1;
constexpr int64_t MaxMemoryMb = 4095;  // TotalMemory counts 64 KB units in one word

sim::CardKind card_named(const std::string& name) {
    if (name == "voodoo3") return sim::CardKind::Voodoo3;
    if (name == "banshee") return sim::CardKind::Banshee;
    if (name == "none") return sim::CardKind::None;
    throw InputError("--card takes voodoo3, banshee or none, not \"" + name + "\"");
}

}  // namespace

Options parse_options(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw InputError(word + " needs a value");
            return argv[++i];
        };
        if (word == "--help")
            options.help = true;
        else if (word == "--card")
            options.config.card = card_named(value());
        else if (word == "--no-vesa")
            options.config.vesa_bios = false;
        else if (word == "--memory")
            options.config.video_memory_mb =
                uint16_t(parse_decimal(value(), MinMemoryMb, MaxMemoryMb, "--memory"));
        else if (word == "--dbcs")
            options.config.dbcs = true;
        else if (word.size() > 1 && word[0] == '-')
            throw InputError("unknown option " + word);
        else if (!options.command_file.empty())
            throw InputError("more than one command file: " + word);
        else
            options.command_file = word;
    }
    return options;
}

std::string usage_text() {
    std::string text =
        "usage: quorvel-sim [options] [FILE]\n"
        "Runs the commands in FILE (standard input without one) on a simulated PC,\n"
        "one per line; a word beginning with '#' starts a comment. Each command prints\n"
        "one result line.\n"
        "options:\n"
        "  --card voodoo3|banshee|none  the graphics card (default voodoo3)\n"
        "  --no-vesa                    the video BIOS has no VESA functions\n"
        "  --memory MB                  video memory (default 16)\n"
        "  --dbcs                       DOS reports a DBCS lead-byte range\n"
        "  --help                       this text\n"
        "commands:\n";
    for (const Command& command : all_commands()) text += std::string("  ") + command.usage + "\n";
    return text;
}

}  // namespace tool
