// One run of the Bochs PC emulator, headless, booting the loader's floppy with a
// list of command lines; what the guest printed and what Bochs logged come back.
#pragma once
#include "harness/floppy_image.h"
#include <cstdint>
#include <string>
#include <vector>

namespace bochs {

// None: a plain VGA with Bochs's own VBE BIOS and no Voodoo on the PCI bus.
enum class CardModel { Voodoo3, Banshee, None };
const char* model_name(CardModel model);

struct LogLine {
    uint64_t Tick;       // emulated instructions since power-on
    char Level;          // d, i, e, p
    std::string Module;  // VVGA, VOODOO, BIOS, ...
    std::string Text;
};

struct RunSetup {
    CardModel Card = CardModel::Voodoo3;
    std::vector<FloppyFile> Programs;
    std::vector<std::string> Commands;  // run in order by the loader
    std::string Keys;                   // answers to character input, in order
    // Commands for Bochs's debugger, which holds the guest before its first
    // instruction; empty: run until the guest's magic breakpoint, then end.
    std::string Debugger;
};

struct RunResult {
    int ExitStatus = -1;  // Bochs's: 0 when the guest ended the run with its magic breakpoint
    // Exit status 0, or a crash of Bochs after it had logged its orderly end with
    // code 0: its Voodoo model's threads can fault while Bochs shuts down, once in
    // a few dozen runs, after the guest's run is complete.
    bool EndedCleanly = false;
    bool LoaderEnded = false;  // the loader ran every command and printed its end line
    std::string
        Console;  // the guest's console output, from the loader's start line on, LF line ends
    std::vector<LogLine> Log;  // Bochs's log; the guest's console lines appear in it as BIOS lines
    std::string Directory;     // the run's files: image, configuration, output, log
};

// name: a directory name of its own for this run, so that runs can go in parallel.
RunResult run_bochs(const std::string& name, const RunSetup& setup);

}  // namespace bochs
