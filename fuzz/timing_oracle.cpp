#include "timing_oracle.h"
#include "hw/pll.h"
#include "hw/register_frame.h"
#include "hw/vbe.h"
#include "resident/program_state.h"
#include "timing/monitor_range.h"
#include "platform/sim/sim_fault.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// The simulated card's crystal is the real 14.31818 MHz; the system counts with
// 14.318 MHz, 12.6 ppm less, and keeps the clock it makes in whole hertz.
constexpr double ClockAgreement = 2e-5;
constexpr double ClockTruncation = 1;

bool near(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::fabs(b);
}

std::string differ(const char* what, double view, double record) {
    return std::string(what) + ": the monitor gets " + std::to_string(view) + ", the record says " +
           std::to_string(record);
}

int characters(int pixels) { return pixels / CharacterPixels * CharacterPixels; }

}  // namespace

std::vector<std::string> record_words(const TimingRecord& timing) {
    std::vector<std::string> words;
#define RECORD_WORD(type, name) words.push_back(std::to_string(timing.name));
    TIMING_FIELDS(RECORD_WORD)
#undef RECORD_WORD
    return words;
}

std::string record_fault(const TimingRecord& t) {
    auto rises = [](std::initializer_list<int> values) {
        int last = -1;
        for (int value : values) {
            if (value < last) return false;
            last = value;
        }
        return true;
    };
    if (t.Width < 1 || t.Height < 1) return "no picture";
    if (!rises({1, t.HDispEnd, t.HBlankStart, t.HSyncStart, t.HSyncEnd, t.HBlankEnd, t.HTotal}))
        return "horizontal values out of order";
    if (!rises({1, t.VDispEnd, t.VBlankStart, t.VSyncStart, t.VSyncEnd, t.VBlankEnd, t.VTotal}))
        return "vertical values out of order";
    // CRTC 00h holds the characters less 5 in 9 bits; CRTC 06h the lines less 2 in 11.
    int line = t.HTotal / CharacterPixels;
    if (line - 5 < 0 || line - 5 > 511) return "a line the CRTC does not count";
    if (t.VTotal - 2 > 2047) return "a frame the CRTC does not count";
    // The horizontal sync end compares 6 bits, the vertical 4; a pulse is at least one
    // character or line wherever the picture position moves it by up to 16 pixels.
    for (int shift = -16; shift <= 16; ++shift) {
        int pulse = (t.HSyncEnd + shift + 64) / CharacterPixels - (t.HSyncStart + shift + 64) / CharacterPixels;
        if (pulse < 1 || pulse > 64) return "a horizontal sync the CRTC does not make";
    }
    int lines = t.VSyncEnd - t.VSyncStart;
    if (lines < 1 || lines > 16) return "a vertical sync the CRTC does not make";
    if (t.DotClockHZ <= 0 || t.DotClockHZ > MaxDotClockHz) return "a clock the card does not make";
    return "";
}

std::string view_mismatch(const sim::MonitorView& v, const TimingRecord& t) {
    if (v.htotal != characters(t.HTotal)) return differ("htotal", v.htotal, t.HTotal);
    if (v.vtotal != t.VTotal) return differ("vtotal", v.vtotal, t.VTotal);
    if (v.active_width != characters(t.HDispEnd)) return differ("width", v.active_width, t.HDispEnd);
    if (v.active_height != t.VDispEnd) return differ("height", v.active_height, t.VDispEnd);
    int hsync = characters(t.HSyncEnd) - characters(t.HSyncStart);
    if (v.hsync_end - v.hsync_start != hsync)
        return differ("hsync width", v.hsync_end - v.hsync_start, hsync);
    if (v.vsync_end - v.vsync_start != t.VSyncEnd - t.VSyncStart)
        return differ("vsync width", v.vsync_end - v.vsync_start, t.VSyncEnd - t.VSyncStart);
    if (v.vsync_start >= v.vtotal) return "the vertical sync never comes";
    if (v.hsync_negative != (t.HSyncNegative != 0) || v.vsync_negative != (t.VSyncNegative != 0))
        return "sync polarity";
    if (v.double_scan != (t.DoubleScan != 0)) return "double scan";
    PllSetting setting{};
    double clock = pll_search(t.DotClockHZ, setting);
    if (std::fabs(v.clock_hz - clock) > ClockAgreement * clock + ClockTruncation)
        return differ("clock", v.clock_hz, clock);
    double line_rate = v.clock_hz / characters(t.HTotal);
    if (!near(v.hfreq_hz, line_rate, ClockAgreement)) return differ("line rate", v.hfreq_hz, line_rate);
    // An interlaced field is the record's lines or, sent as a true field, half a line more.
    double frame_rate = line_rate / t.VTotal;
    double field_rate = line_rate / (t.VTotal + InterlaceHalfLine);
    if (!near(v.vfreq_hz, frame_rate, ClockAgreement) &&
        !(t.Interlace && near(v.vfreq_hz, field_rate, ClockAgreement)))
        return differ("frame rate", v.vfreq_hz, frame_rate);
    return "";
}

uint16_t mode_of(sim::ProgramCopy& copy, const TimingRecord& timing) {
    for (const ModeEntry& e : copy.state->Block.Modes.Slot)
        if (e.ModeNumber != NoMode && e.BitsPerPixel == 8 && e.Width == timing.Width &&
            e.Height == timing.Height)
            return e.ModeNumber;
    return NoMode;
}

std::string signal_mismatch(const TimingRecord& timing) {
    sim::Pc pc;
    std::vector<std::string> words{"-#"};
    for (const std::string& word : record_words(timing)) words.push_back(word);
    sim::RunResult run = pc.run_program(words);
    if (!run.resident) return "QUORVEL did not install with the record";
    uint16_t mode = mode_of(*run.copy, timing);
    if (mode == NoMode) return "QUORVEL refused the record: " + pc.console();
    if (!set_linear_mode(pc, mode)) return "4F02h refused the record's mode";
    return view_mismatch(pc.monitor(), timing);
}

void check_accepted(const TimingRecord& timing, const std::string& input) {
    if (std::string fault = record_fault(timing); !fault.empty()) report(fault, input);
    if (std::string mismatch = signal_mismatch(timing); !mismatch.empty()) report(mismatch, input);
}

int preset_count() {
    int count = 0;
    while (MonitorPresets[count].Name != nullptr) ++count;
    return count;
}

bool set_linear_mode(sim::Pc& pc, uint16_t mode) {
    RegisterFrame regs{};
    regs.AX = VbeSetMode;
    regs.BX = uint16_t(mode | VbeLinearFrameBuffer);
    pc.int10(regs);
    return regs.AX == VbeSuccess;
}

void report(const std::string& finding, const std::string& input) {
    std::fprintf(stderr, "finding: %s\ninput: %s\n", finding.c_str(), input.c_str());
    std::abort();
}

}  // namespace fuzz
