// What every timing that the modeline reader, the generator or QVTUNE accepts or makes
// must be, checked independently of the system's own checks: ordered, counted by the
// CRTC as it stands, with at least one character and one line of sync; and once it is
// set on the simulated PC, the signal the monitor receives is the one reported.
#pragma once
#include "platform/sim/pc.h"
#include "timing/timing_record.h"
#include <string>

namespace fuzz {

// "" when the record is one the CRTC sends as it is, else what is wrong with it.
std::string record_fault(const TimingRecord& timing);
// "" when the monitor's signal (the simulated PC's) is the record's: totals, picture,
// pulse widths, polarities, double scan, clock and rates.
std::string view_mismatch(const sim::MonitorView& view, const TimingRecord& timing);
// On a fresh simulated PC: QUORVEL installed with the record as its -# words, the
// record's 8-bit mode set through 4F02h, and the signal compared; "" when it matches.
std::string signal_mismatch(const TimingRecord& timing);
// Reports the record's fault, or else a signal_mismatch, as the finding of input.
void check_accepted(const TimingRecord& timing, const std::string& input);
// The mode set through 4F02h with its linear frame buffer, as a program sets an added
// mode; true when the service answers success.
bool set_linear_mode(sim::Pc& pc, uint16_t mode);
// The mode number that the copy's table gives the record's 8-bit mode; NoMode if none.
uint16_t mode_of(sim::ProgramCopy& copy, const TimingRecord& timing);
// The 20 numbers of the record, as the -# words after "-#".
std::vector<std::string> record_words(const TimingRecord& timing);
// How many presets MonitorPresets holds.
int preset_count();
// Prints the finding with the input and stops the run, so that libFuzzer saves it.
[[noreturn]] void report(const std::string& finding, const std::string& input);

}  // namespace fuzz
