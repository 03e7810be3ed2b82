// The re-timing sequences: after the card's BIOS has set a mode, each rewrites the
// display timing for the 15 kHz monitor from the mode table's timing of its size.
#pragma once
#include "timing/capture_registers.h"
#include "timing/placement.h"
#include "timing/timing_record.h"
#include <cstdint>

// An added VBE mode over the card's real mode: CRTC, extension registers, pixel clock
// and video processor. card_fields: an interlaced timing is scanned out as the
// card's own fields (Voodoo3) instead of through a doubled stride; the caller has
// cleared the card's interlace before. Returns 1.
uint16_t retime_vbe_mode(int16_t width, int16_t height, const Placement& placement,
                         uint16_t card_fields);
// A standard VGA mode shown as width x height: the DBCS text variant with the table's
// timing of that size (text_height 0), or text in rows of text_height lines on the
// record of the text picture of that width (timing/vga_pictures.h: 320 for 40 columns,
// 640 for 80), its picture ending after `height` lines when they are fewer, and from
// the card's fixed clock when that is the clock it asks for.
void retime_vga_picture(int16_t width, int16_t height, const Placement& placement,
                        uint16_t text_height);
// A standard VGA graphics mode with the timing of its record (timing/vga_pictures.h).
void retime_vga_mode(uint8_t record, const Placement& placement);
// Mode 13h at its set: its record's timing at once, every row scanned once; set keeps
// the registers as the BIOS set them and as the re-timing left them.
void retime_mode_13h(Mode13hSet& set, const Placement& placement);
// Mode 13h or a Mode X variant after the wait: the timing that the program made of the
// mode 13h of set is captured into last_mode_x, and its size picks the timing: the
// table's, else the one made for the size or the smallest made one that holds the
// picture centred, else mode 13h's own.
void retime_mode_x(ModeEntry& last_mode_x, const Mode13hSet& set, const Placement& placement);
void reprogram_mode_x(int16_t width, int16_t height, const Placement& placement);
