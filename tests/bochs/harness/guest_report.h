// Reading a run: the client's readings on the guest console, the part of Bochs's
// log that one step of a program caused, and what Bochs derived from the card's
// registers there.
#pragma once
#include "harness/bochs_run.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bochs {

using Readings = std::map<std::string, std::string>;

// The key=value lines that the occurrence-th (from 0) client command printed, found by
// its header "[NAME ARGUMENTS]"; command is "NAME ARGUMENTS".
Readings client_readings(const std::string& console, const std::string& command,
                         int occurrence = 0);
// A hexadecimal reading; throws std::out_of_range when it was not printed.
uint32_t hex(const Readings& readings, const std::string& key);

// One memory control block of the chain that the occurrence-th "arena" command
// walked, from its "arena=SEGMENT SIGNATURE OWNER SIZE NAME" line.
struct ArenaBlock {
    uint16_t Segment;
    char Signature;
    uint16_t Owner;
    uint16_t Size;
    std::string Name;
};
std::vector<ArenaBlock> arena_blocks(const std::string& console, int occurrence = 0);

// The log lines from the occurrence-th guest console line that starts with marker
// up to the next guest line that starts a client command or a loader command.
std::vector<LogLine> log_section(const std::vector<LogLine>& log, const std::string& marker,
                                 int occurrence = 0);

// "Setting VCLK #3 (pllCtrl0) = <MHz> MHz": the clock Bochs derives from each
// pllCtrl0 write that changes it.
std::vector<double> pll_clocks_mhz(const std::vector<LogLine>& section);
// "Using video clock <MHz> MHz": the clock the misc output register selects, as
// Bochs takes it for the line and frame rates that follow.
std::vector<double> video_clocks_mhz(const std::vector<LogLine>& section);
struct DerivedTiming {
    double HorizontalKhz;
    int VerticalHz;
};
// "hfreq = <kHz> kHz / vfreq = <Hz> Hz" after CRTC, misc or sequencer writes.
std::vector<DerivedTiming> derived_timings(const std::vector<LogLine>& section);
struct ScreenSwitch {
    int Width, Height, Bpp, Hz;
};
// "switched to <W> x <H> x <bpp> @ <Hz> Hz" when the video processor is turned on.
std::vector<ScreenSwitch> screen_switches(const std::vector<LogLine>& section);

}  // namespace bochs
