// pattern [MODE] KEY...: QVTUNE's test pattern (QVTUNE /T [MODE]) run with a key
// script, as a person at the cabinet would press the keys. A key is named (left,
// right, up, down, pgup, pgdn, enter, esc) or a single character (1 ! 2 @ ...);
// picture=FILE.png writes what the monitor shows at that point of the script, before
// the next key is pressed. Before each key a second passes (the timer ticks, so the
// delayed Mode X re-timing of mode 13h happens as on the PC). With the script used
// up, the next key is Esc. Prints QVTUNE's output, then "pattern exit=<code>" and the
// resident copy's settings.
#include "qvtune/qvtune.h"
#include "resident/program_state.h"
#include "tools/png_file.h"
#include "tools/sim_tool.h"
#include <map>

namespace tool {
namespace {

constexpr char Usage[] =
    "pattern [MODE] KEY... (left right up down pgup pgdn enter esc, a character, picture=FILE.png)";
constexpr char PicturePrefix[] = "picture=";
constexpr int TicksPerKey = 18;  // about a second

const std::map<std::string, std::string>& key_names() {
    static const std::map<std::string, std::string> names = {
        {"left", std::string("\0K", 2)},
        {"right", std::string("\0M", 2)},
        {"up", std::string("\0H", 2)},
        {"down", std::string("\0P", 2)},
        {"pgup", std::string("\0I", 2)},
        {"pgdn", std::string("\0Q", 2)},
        {"enter", "\r"},
        {"esc", "\x1b"},
    };
    return names;
}

bool is_mode(const std::string& word) {
    return !word.empty() && word.size() <= 3 &&
           word.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

std::string settings_of_resident(sim::Pc& pc) {
    for (sim::ProgramCopy* copy : pc.copies()) {
        if (copy->state == nullptr || copy->state->Block.Signature != ValidSignature) continue;
        const ResidentOptions& o = copy->state->Block.Options;
        return " center_x=" + std::to_string(o.Picture.center_x) +
               " center_y=" + std::to_string(o.Picture.center_y) +
               " sync_delay=" + std::to_string(o.Picture.HorizontalSyncDelay) +
               " disp_delay=" + std::to_string(o.Picture.HorizontalDispDelay);
    }
    return "";
}

std::string run(sim::Pc& pc, const std::vector<std::string>& args) {
    std::vector<std::string> words = {"/T"};
    size_t first_key = 0;
    if (!args.empty() && is_mode(args[0]) && args[0].size() > 1) {
        words.push_back(args[0]);
        first_key = 1;
    }
    std::string keys;
    size_t key_count = 0;
    std::multimap<size_t, std::string> pictures;  // by the keys pressed before them
    for (size_t i = first_key; i < args.size(); ++i) {
        const std::string& word = args[i];
        auto named = key_names().find(word);
        if (word.rfind(PicturePrefix, 0) == 0 && word.size() > sizeof PicturePrefix - 1) {
            pictures.emplace(key_count, word.substr(sizeof PicturePrefix - 1));
            continue;
        }
        if (named != key_names().end())
            keys += named->second;
        else if (word.size() == 1)
            keys += word;
        else
            throw InputError("unknown key \"" + word + "\"; " + Usage);
        ++key_count;
    }
    std::string failed;
    pc.push_keys(keys);
    size_t waits = 0;
    pc.set_key_wait_hook([&]() {
        for (int tick = 0; tick < TicksPerKey; ++tick) pc.tick();
        auto range = pictures.equal_range(waits++);
        for (auto it = range.first; it != range.second; ++it)
            if (!write_png(it->second, pc.picture()) && failed.empty()) failed = it->second;
    });
    sim::RunResult result{};
    std::string output = program_output(pc, words, qvtune_main, result);
    pc.set_key_wait_hook(nullptr);
    if (!failed.empty()) throw InputError("cannot write " + failed);
    return output + "pattern exit=" + std::to_string(result.exit_code) + settings_of_resident(pc);
}

CommandEntry entry("pattern", Usage, run);

}  // namespace
}  // namespace tool
