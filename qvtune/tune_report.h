// What QVTUNE prints of a timing: its rates against the monitor's ranges, and the
// QUORVEL -# line that gives the same timing from AUTOEXEC.BAT.
#pragma once
#include "timing/monitor_range.h"
#include "timing/timing_record.h"
#include "timing/vga_pictures.h"
#include <cstdint>

// Prints the picture, rates and clock and how they stand against the range; returns
// 1 when they are inside it.
uint16_t print_timing_against_range(const TimingRecord& timing, const char* monitor,
                                    const MonitorRange& range);
// When the frame (or field) rate made is not the one asked for, one line that says so
// and why: the monitor's frame rates, or the lines that fit no faster frame at its
// highest line rate.
void print_rate_note(const TimingRecord& timing, double asked, const char* monitor,
                     const MonitorRange& range);
// For an interlaced timing, what the monitor gets of it: with card_fields (QUORVEL's
// -t on a Voodoo3) both fields of the frame at the field rate, otherwise the same
// field of every second line at the rate of its whole lines.
void print_interlace_kind(const TimingRecord& timing, uint16_t card_fields);
// "QUORVEL -# " and the record's 20 numbers in the user timing's order; "-#MM" for the
// record of the VGA mode MM, which vga_mode names (NoVgaMode for a pair of VBE
// modes).
void print_quorvel_line(const TimingRecord& timing, uint16_t vga_mode);
// The modeline that gives the same timing ("Modeline \"WxH\" MHz h... v... flags"), as
// QVTUNE's /F: and QUORVEL.CFG read it: the CRTC's lines back to the frame's.
void print_modeline(const TimingRecord& timing);
