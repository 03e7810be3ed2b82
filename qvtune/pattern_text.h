// The lines of text on the test pattern: the caption, which names the mode, the status
// line, which says what the arrows move and where they have put the sync pulses, and
// the geometry line below it. All use only characters of the pattern's own font.
#pragma once
#include "qvtune/centring_steps.h"
#include "timing/placement.h"
#include "timing/timing_record.h"
#include <cstdint>

// "122 640X200 15780HZ 60.00HZ": the mode in hexadecimal, the size, and the frequencies
// of its table timing when it has one.
void make_caption(char* caption, uint16_t mode, int16_t width, int16_t height,
                  const ModeEntry* timing);

// "ALL MODES X-1 Y0 HSYNC 768 VSYNC 221 S SAVE", or "THIS MODE ..." while the arrows
// move the mode on screen alone: the offsets in force, the pixel and line where the
// pulses then start, and the key that saves them ("SAVED" once saved, until the next
// change). At most 47 characters: X-16 Y-8 and four-digit places.
void make_status(char* status, bool one_mode, const Placement& settings, SyncPlace place,
                 bool saved);

// "WIDTH 71% +- ROOM L12 R18 U20 D40": the part of the line the picture fills (which
// + and - change), and how many characters and lines the picture can still move left,
// right, up and down inside the blanking.
void make_geometry(char* geometry, int16_t width_percent, PorchRoom room);
