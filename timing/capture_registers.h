// The registers the timing capture reads, read in one go; and how the capture after the
// Mode X wait tells the registers a program wrote from those that still hold what the
// re-timing at the mode 13h set wrote, which count as the BIOS set them.
#pragma once
#include <cstdint>

// CRTC 00h to 16h by their index, then the miscellaneous output and the sequencer's
// clocking mode.
constexpr uint8_t CapturedCrtcCount = 0x17;
constexpr uint8_t CapturedMisc = CapturedCrtcCount;
constexpr uint8_t CapturedClockingMode = CapturedCrtcCount + 1;
constexpr uint8_t CapturedRegisterCount = CapturedCrtcCount + 2;

struct CaptureRegisters {
    uint8_t Value[CapturedRegisterCount];
};

// What a mode 13h set left in them: the card's BIOS's values, then the re-timing's.
struct Mode13hSet {
    CaptureRegisters Bios;
    CaptureRegisters Retimed;
};

// Clears CRTC 11h bit 7 (0x00 to 0x07 writable) and sets CRTC 03h bit 7 (on a VGA 0x10
// and 0x11 read back as the vertical retrace only then), then reads them all.
void read_capture_registers(CaptureRegisters& registers);
// The registers that still hold the re-timing's values get the BIOS's. Programs write
// the horizontal timing (CRTC 00h to 05h) and the vertical one (06h, 07h, 10h to 12h,
// 15h, 16h) each as a whole: one register of a group that holds a value of its own
// shows that the program wrote the group, also where it wrote what the re-timing had
// (a 480-line Mode X ends its vertical blanking at 06h, as a 263-line frame does).
// Every other register stands alone.
void take_bios_values_left_unwritten(CaptureRegisters& registers, const Mode13hSet& set);
