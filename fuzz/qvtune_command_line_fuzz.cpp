// A libFuzzer target for QVTUNE's command line on the simulated PC with QUORVEL
// resident: any words but /T's (whose test pattern waits for keys). QVTUNE ends with
// one of its exit codes; unless it is done the resident block is as it was; and every
// mode it adds is one the CRTC sends as it stands, the record of the QUORVEL line it
// printed, and what the monitor receives once the mode is set.
#include "platform/sim/sim_fault.h"
#include "qvtune/qvtune.h"
#include "resident/program_state.h"
#include "timing/monitor_range.h"
#include "timing_oracle.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const Words[] = {"/A", "/a", "-A", "/L", "/?", "/M:", "/m:pal", "/M:ntsc",
                             "/M:arcade_15", "/M:generic_15", "/X", "/Ax", "/M:nosuch"};

std::string any_word(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return std::to_string(in.ConsumeIntegralInRange(-5, 2100));
    case 1: return std::to_string(in.ConsumeFloatingPointInRange(-1.0, 250.0)).substr(0, 7);
    case 2: return in.PickValueInArray(Words);
    case 3:
        return std::string("/M:") +
               MonitorPresets[in.ConsumeIntegralInRange(0, fuzz::preset_count() - 1)].Range;
    default: return in.ConsumeRandomLengthString(24);
    }
}

bool pattern_word(const std::string& word) {
    return word.size() == 2 && (word[0] == '/' || word[0] == '-') && (word[1] | 0x20) == 't';
}

std::vector<uint8_t> block_image(const sim::ProgramCopy& copy) {
    const uint8_t* block = reinterpret_cast<const uint8_t*>(&copy.state->Block);
    return std::vector<uint8_t>(block, block + sizeof(ResidentBlock));
}

// The record of the QUORVEL -# line that QVTUNE printed; false when it printed none.
bool printed_record(const std::string& console, TimingRecord& timing) {
    size_t at = console.find("QUORVEL -# ");
    if (at == std::string::npos) return false;
    std::istringstream numbers(console.substr(at + 11, console.find('\n', at) - at - 11));
    long value = 0;
#define READ_PRINTED(type, name) numbers >> value, timing.name = type(value);
    TIMING_FIELDS(READ_PRINTED)
#undef READ_PRINTED
    return true;
}

void check_added(sim::Pc& pc, sim::ProgramCopy& copy, const std::vector<uint8_t>& before,
                 const std::string& console, const std::string& input) {
    TimingRecord printed{};
    bool has_line = printed_record(console, printed);
    for (size_t slot = 0; slot < ModeSlots; ++slot) {
        const ModeEntry& entry = copy.state->Block.Modes.Slot[slot];
        size_t offset = offsetof(ResidentBlock, Modes) + slot * sizeof(ModeEntry);
        if (std::memcmp(before.data() + offset, &entry, sizeof entry) == 0) continue;
        TimingRecord timing{};
        copy_timing_fields(timing, entry);
        if (std::string fault = fuzz::record_fault(timing); !fault.empty())
            fuzz::report("an added mode: " + fault, input);
        if (!has_line || fuzz::record_words(printed) != fuzz::record_words(timing))
            fuzz::report("an added mode is not the printed QUORVEL line's record", input);
        if (entry.BitsPerPixel != 8) continue;
        if (!fuzz::set_linear_mode(pc, entry.ModeNumber))
            fuzz::report("4F02h refused an added mode", input);
        if (std::string mismatch = fuzz::view_mismatch(pc.monitor(), timing); !mismatch.empty())
            fuzz::report(mismatch, input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<std::string> words;
    std::string input = "QVTUNE";
    for (size_t n = in.ConsumeIntegralInRange<size_t>(0, 6); n > 0; --n) {
        std::string word = any_word(in);
        if (word.empty() || word.find_first_of(" \t") != std::string::npos || pattern_word(word))
            continue;
        words.push_back(word);
        input += " " + word;
    }
    try {
        sim::Pc pc;
        sim::RunResult quorvel = pc.run_program({});
        if (!quorvel.resident) fuzz::report("QUORVEL did not install", input);
        std::vector<uint8_t> before = block_image(*quorvel.copy);
        pc.console().clear();
        sim::RunResult run = pc.run_program(words, qvtune_main);
        if (run.resident) fuzz::report("QVTUNE stayed resident", input);
        if (run.exit_code != TuneDone && run.exit_code != TuneRefused &&
            run.exit_code != TuneBadInput)
            fuzz::report("an exit code QVTUNE does not have", input);
        if (run.exit_code != TuneDone && block_image(*quorvel.copy) != before)
            fuzz::report("a refusal changed the resident block", input);
        if (run.exit_code == TuneDone)
            check_added(pc, *quorvel.copy, before, pc.console(), input);
    } catch (const sim::Fault& fault) {
        fuzz::report(fault.what(), input);
    }
    return 0;
}
