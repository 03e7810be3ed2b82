// One Bochs run for the benchmark script: the programs on the loader's floppy, the
// command lines run in order, and a script for Bochs's debugger. Prints the folder
// that holds the run's files (Bochs's standard output with the debugger's trace,
// its log, the guest's console).
//
// usage: bochs_bench_run NAME voodoo3|banshee DEBUGGER_SCRIPT PROGRAM... -- COMMAND...
#include "harness/bochs_run.h"
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string read_text(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s NAME voodoo3|banshee DEBUGGER_SCRIPT PROGRAM... -- COMMAND...\n",
                     argv[0]);
        return 2;
    }
    bochs::RunSetup setup;
    setup.Card = std::strcmp(argv[2], "banshee") == 0 ? bochs::CardModel::Banshee
                                                      : bochs::CardModel::Voodoo3;
    setup.Debugger = read_text(argv[3]);
    setup.Keys = std::string(64, ' ');
    int i = 4;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        std::string name = std::filesystem::path(argv[i]).filename().string();
        setup.Programs.push_back({name, bochs::read_binary(argv[i])});
    }
    for (++i; i < argc; ++i) setup.Commands.push_back(argv[i]);
    bochs::RunResult result = bochs::run_bochs(argv[1], setup);
    std::printf("%s\n", result.Directory.c_str());
    if (!result.EndedCleanly || !result.LoaderEnded) {
        std::fprintf(stderr, "the Bochs run did not end cleanly (status %d); its files are in %s\n",
                     result.ExitStatus, result.Directory.c_str());
        return 1;
    }
    return 0;
}
