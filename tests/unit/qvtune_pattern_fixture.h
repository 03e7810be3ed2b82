// QVTUNE /T run on the simulated PC with a script of keys, against a resident copy
// installed first.
#pragma once
#include "qvtune/qvtune.h"
#include "tests/unit/installer_run_fixture.h"
#include <string>
#include <vector>

// Cursor keys as DOS hands them over: a 0, then the scan code.
inline const std::string Left("\0K", 2), Right("\0M", 2), Up("\0H", 2), Down("\0P", 2);
inline const std::string PageUp("\0I", 2), PageDown("\0Q", 2);
inline const std::string Enter = "\r", Escape = "\x1b";

class QvtunePattern : public InstallerRun {
protected:
    sim::ProgramCopy* resident = nullptr;

    void install_with(const std::vector<std::string>& words) { resident = &install(words); }

    // Runs QVTUNE with the words and the keys; inspect runs at each key wait.
    sim::RunResult qvtune(const std::vector<std::string>& words, const std::string& keys,
                          sim::Pc::KeyWaitHook inspect = nullptr) {
        pc.push_keys(keys);
        pc.set_key_wait_hook(std::move(inspect));
        sim::RunResult result = run(words);
        pc.set_key_wait_hook(nullptr);
        return result;
    }
    sim::RunResult run(const std::vector<std::string>& words) {
        pc.console().clear();
        return pc.run_program(words, qvtune_main);
    }
    const ResidentOptions& options() { return resident->state->Block.Options; }
    uint8_t bios_mode() { return pc.read8(0x449); }

    // A row of the text screen (mode 3, its cells in plane 0 and 1) between the
    // grid's own characters.
    std::string text_row(int row) {
        const uint8_t* memory = pc.video_memory();
        std::string cells;
        for (int column = 0; column < 80; ++column)
            cells += char(memory[size_t(row * 80 + column) * 2 * 4]);
        size_t first = cells.find_first_not_of("\xDB\xC4\xB3 ");
        size_t last = cells.find_last_not_of("\xDB\xC4\xB3 ");
        return first == std::string::npos ? cells : cells.substr(first, last - first + 1);
    }
};
