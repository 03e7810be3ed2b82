// Timings generated from a monitor's ranges, by the rules of the 15 kHz community's
// modeline generator (Switchres 2.2.2) at character precision: the frame rate, the
// line range, the total lines and the line rate, then the horizontal porches grown
// in 8-pixel characters toward their targets, then the vertical porches, each
// rounded as that generator rounds it, with its defaults (interlace allowed, no
// double scan, no minimum dot clock, geometry unchanged).
#pragma once
#include "timing/modeline.h"
#include "timing/monitor_range.h"
#include <cstdint>

// The refresh rates a request may name, in Hz; the monitor's range narrows them. The
// picture's sides are a modeline's (modeline.h).
constexpr double MinRefreshHz = 1;
constexpr double MaxRefreshHz = 200;
// What a request that names neither a refresh rate nor a monitor gets.
constexpr double DefaultRefresh = 60;
constexpr char DefaultMonitor[] = "generic_15";

// The shortest picture that an interlaced frame of the range's fewest lines holds when
// no scan of the range fits it: the 350- and 400-line pictures of the EGA and VGA.
constexpr int16_t MinHeldInterlacedLines = 350;

// The lines of the interlaced frame that shows a picture of that height on the monitor:
// the height itself inside the range's interlaced lines, the range's fewest (made even)
// for a picture of MinHeldInterlacedLines up to them, else 0 (no interlaced frame).
int16_t interlaced_frame_lines(int16_t height, const MonitorRange& range);

// Null when the picture size and the refresh rate (Hz) lie in the ranges above, else
// which of them does not.
const char* picture_request_problem(int16_t width, int16_t height, double refresh);

// The modeline for a picture of width x height at the refresh rate (Hz) on the
// monitor: null when there is one, else why not. The width is rounded up to whole
// characters; the refresh rate becomes the nearest the range allows (its integer
// multiple, or the range's end), lowered further when the lines need a slower frame.
// A height fits either the progressive or the interlaced lines of the range as it
// stands, an interlaced one even, or is held centred in the interlaced frame above
// (interlaced_frame_lines); one that would need scaling is refused, as is a
// timing the CRTC would not count as the modeline's record (timing_shape_fault). A
// line is at least the 5 characters that the CRTC counts, the back porch widened
// for a picture too narrow to fill it.
const char* generate_modeline(int16_t width, int16_t height, double refresh,
                              const MonitorRange& range, Modeline& modeline);
