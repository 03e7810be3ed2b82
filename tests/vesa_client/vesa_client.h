// A client that sets and draws the VESA modes the way the VESA driver of a DOS
// graphics library does: the mode search over the 4F00h list by size, attributes and
// colour layout; the mode set with the linear frame buffer flag; a virtual width
// through 4F06h; the protected-mode table of 4F0Ah; drawing through the linear frame
// buffer or the bank window; page flips through 4F07h; the palette through 4F09h.
// After each flip it reads back what the card scans and reports it as key=value lines
// prefixed with the mode number, for the tests to compare.
#pragma once
#include <cstdint>

// The library's drivers, and how far they go.
enum class VesaDriver : uint8_t {
    Vesa1 = 1,        // banked, real-mode calls only
    Vesa2Banked = 2,  // banked, needs the protected-mode table
    Vesa2Linear = 3,  // linear frame buffer, needs the protected-mode table
    Vesa3 = 4,        // VBE 3.0: linear whenever the mode has one, the Lin* fields
};

struct VesaRun {
    VesaDriver Driver;
    bool VirtualWidth;    // ask 4F06h for lines a little wider than the screen
    bool WithoutPmTable;  // go on when 4F0Ah fails, as programs that stay in real mode do
    // Sets the modes with BX bit 15, so that the BIOS does not clear video memory: an
    // emulator's BIOS clearing 16 MB through the window at every mode set costs more
    // than all the drawing. The pattern carries the mode number, so what an earlier
    // mode left is never taken for this one's.
    bool KeepMemory;
    // A program of the VBE 1.2 era: it sets the standard modes 101h (640x480, 8 bits
    // per pixel) and 111h (640x480, 5:6:5) by their numbers instead of searching the
    // list.
    bool StandardNumbers;
};

// Every 8- and 16-bit mode of the 4F00h list in turn, or the two standard numbers:
// searched, set, drawn on two pages, flipped and checked. Ends in text mode 3.
void vesa_client_run(const VesaRun& run);
