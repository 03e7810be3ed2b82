#include "harness/bochs_run.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace bochs {

namespace {

// A guard against a hung guest, not a speed check: the slowest run takes about 15 s on
// an idle machine and several times that when every core runs a test at once.
constexpr int RunTimeLimitSeconds = 240;
constexpr int SegmentationFault = 128 + 11;
const char* const LoaderStart = "==== loader start ====";
const char* const LoaderEnd = "==== loader end ====";

std::string configuration(CardModel card) {
    std::ostringstream rc;
    rc << "megs: 32\n"
       << "romimage: file=/usr/share/bochs/BIOS-bochs-latest\n";
    if (card == CardModel::None) {
        rc << "vgaromimage: file=/usr/share/bochs/VGABIOS-lgpl-latest\n"
           << "vga: extension=vbe, update_freq=5, realtime=0\n";
    } else {
        rc << "vgaromimage: file=/usr/share/vgabios/vgabios-banshee.bin\n"
           << "vga: extension=voodoo, update_freq=5, realtime=0\n"
           << "voodoo: enabled=1, model=" << model_name(card) << "\n";
    }
    rc << "pci: enabled=1, chipset=i440fx\n"
       << "cpu: ips=10000000\n"
       << "clock: sync=none, time0=946684800\n"
       << "floppya: 1_44=floppy.img, status=inserted\n"
       << "boot: floppy\n"
       << "display_library: sdl2\n"
       << "port_e9_hack: enabled=1\n"
       << "magic_break: enabled=1\n"
       << "speaker: enabled=0\n"
       << "log: bochs.log\n"
       // SDL's headless display is 1024 x 768; Bochs draws a text mode with a halved
       // dot clock at twice its width, and its display module reports that as a
       // panic. Only that module's panics are let through.
       << "panic: action=fatal, sdl2=report\n"
       << "debug: action=ignore" << (card == CardModel::None ? "" : ", vvga=report, voodoo=report")
       << "\n";
    return rc.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string joined_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Port 0xE9 bytes reach Bochs's standard output among its debugger's own lines;
// the loader frames the guest's part with its start and end lines.
std::string guest_console(const std::string& out, bool& ended) {
    size_t start = out.find(LoaderStart);
    if (start == std::string::npos) return {};
    size_t end = out.find(LoaderEnd, start);
    ended = end != std::string::npos;
    std::string console =
        out.substr(start, ended ? end + std::string(LoaderEnd).size() - start : std::string::npos);
    std::string lf;
    for (char c : console)
        if (c != '\r') lf += c;
    return lf;
}

std::vector<LogLine> parse_log(const std::string& text) {
    static const std::regex line(R"(^(\d+)([a-z])\[([A-Z0-9 ]+)\] ?(.*?)\r?$)");
    std::vector<LogLine> log;
    std::istringstream in(text);
    std::string raw;
    std::smatch m;
    while (std::getline(in, raw)) {
        if (!std::regex_match(raw, m, line)) continue;
        std::string module = m[3];
        module.erase(module.find_last_not_of(' ') + 1);
        log.push_back({std::stoull(m[1]), m[2].str()[0], module, m[4]});
    }
    return log;
}

}  // namespace

const char* model_name(CardModel model) {
    switch (model) {
    case CardModel::Voodoo3: return "voodoo3";
    case CardModel::Banshee: return "banshee";
    case CardModel::None: return "none";
    }
    return "";
}

RunResult run_bochs(const std::string& name, const RunSetup& setup) {
    namespace fs = std::filesystem;
    RunResult result;
    fs::path dir = fs::path(BOCHS_RUN_ROOT) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    result.Directory = dir.string();

    std::vector<FloppyFile> files = setup.Programs;
    files.push_back({"AUTOEXEC", {}});
    std::string commands = joined_lines(setup.Commands);
    files.back().Bytes.assign(commands.begin(), commands.end());
    files.push_back({"KEYS", std::vector<uint8_t>(setup.Keys.begin(), setup.Keys.end())});
    std::vector<uint8_t> image =
        floppy_image(read_binary(BOCHS_LOADER_BOOT), read_binary(BOCHS_LOADER_KERNEL), files);
    write_file(dir / "floppy.img", std::string(image.begin(), image.end()));
    write_file(dir / "bochsrc", configuration(setup.Card));
    // By default the debugger runs the guest until its magic breakpoint, then ends Bochs.
    write_file(dir / "debugger.rc", setup.Debugger.empty() ? "c\nquit\n" : setup.Debugger);

    std::string command =
        "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy timeout --kill-after=5 " +
        std::to_string(RunTimeLimitSeconds) +
        " bochs -q -f bochsrc -rc debugger.rc </dev/null >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Console = guest_console(read_text(dir / "stdout.txt"), result.LoaderEnded);
    result.Log = parse_log(read_text(dir / "bochs.log"));
    bool orderly_end = !result.Log.empty() && result.Log.back().Module == "SIM" &&
                       result.Log.back().Text == "quit_sim called with exit code 0";
    result.EndedCleanly =
        result.ExitStatus == 0 || (result.ExitStatus == SegmentationFault && orderly_end);
    return result;
}

}  // namespace bochs
