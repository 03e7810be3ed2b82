// INT 10h calls and whether the video service takes them, for the dispatcher on the
// simulated PC (tests/unit) and for the real-mode entry's own decision in DOSBox
// (QCLIENT taken): both must decide every call alike. The registers besides AX keep
// each call harmless for a BIOS that gets it: queries, and a buffer at ES:DI.
#pragma once
#include <cstdint>

struct TakenCallCase {
    uint16_t AX, BX, CX, DX;
    bool Taken;           // with the service on and the protected-mode interface off
    bool TakenWithOwnPm;  // with the service on and the system's own interface on
};

constexpr TakenCallCase TakenCallCases[] = {
    {0x0000, 0, 0, 0, true, true},  // mode sets: 00h to 13h re-timed
    {0x0003, 0, 0, 0, true, true},
    {0x0013, 0, 0, 0, true, true},
    {0x0014, 0, 0, 0, true, true},  // the others end a Mode X countdown
    {0x0080, 0, 0, 0, true, true},  // memory kept: bit 7
    {0x0093, 0, 0, 0, true, true},
    {0x00FF, 0, 0, 0, true, true},
    {0x0100, 0x0607, 0, 0, false, false},  // cursor shape, as it is
    {0x0F00, 0, 0, 0, false, false},
    {0x1007, 0x0000, 0, 0, false, false},  // read a palette register
    {0x1130, 0x0000, 0, 0, true, true},    // the character generator: font information
    {0x1A00, 0, 0, 0, false, false},
    {0x4E00, 0, 0, 0, false, false},
    {0x4F00, 0, 0, 0, true, true},
    {0x4F01, 0, 0x0122, 0, true, true},
    {0x4F02, 0x0014, 0, 0, true, true},  // VGA number 14h: refused by the system
    {0x4F03, 0, 0, 0, true, true},       // the current mode
    {0x4F04, 0, 0, 0, false, false},       // size of the state buffer
    {0x4F05, 0x0100, 0, 0, false, false},  // window A position
    {0x4F06, 0x0001, 0, 0, true, true},    // get the scan line length
    {0x4F07, 0x0001, 0, 0, true, true},    // get the display start
    {0x4F08, 0x0001, 0, 0, false, false},  // get the DAC width
    {0x4F09, 0x0001, 0, 0, false, false},  // get no palette entries
    {0x4F0A, 0x0000, 0, 0, false, true},
    {0x4F0B, 0x0000, 0, 0, false, false},
    {0x4F0F, 0x0000, 0, 0, false, false},
    {0x4F10, 0x0000, 0, 0, false, false},  // power management capabilities
    {0x4F15, 0x0000, 0, 0, false, false},  // DDC capabilities
    {0x4F46, 0x0000, 0, 0, false, false},  // AL with a taken function's bits above bit 3
    {0x4F87, 0x0000, 0, 0, false, false},
    {0x5000, 0, 0, 0, false, false},
    {0xFF13, 0, 0, 0, false, false},  // AL of a mode set, AH of none
};
