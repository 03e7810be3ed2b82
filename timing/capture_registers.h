// The registers the timing capture reads, read in one go; and how the capture after the
// Mode X wait tells what a program wrote from what still holds the re-timing at the
// mode 13h set, which counts as the BIOS set it.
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
// What the program left of the re-timing's values gets the BIOS's, register by register
// and, where a register holds parts of several values, bit by bit (capture_registers.cpp
// says which bits go together), so that the capture equals the one of the BIOS's own
// mode 13h under the same writes.
void take_bios_values_left_unwritten(CaptureRegisters& registers, const Mode13hSet& set);
