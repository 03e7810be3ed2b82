// Which INT 10h calls the video service takes; every other call goes to the previous
// handler straight from the entry, on the caller's stack. Plain #defines, so that the
// real-mode entry's assembly reads the same values as the dispatcher.
#pragma once

// AH = 00h, the mode set, with any AL: the modes 00h to 13h are re-timed, memory kept
// (AL bit 7) or not, and every mode but 13h ends a pending Mode X countdown.
#define MODE_SET_FUNCTION 0x00
// AH = 11h, the character generator, with any AL: after a font load that sets the text
// screen's rows the text is re-timed to show them all.
#define CHARACTER_GENERATOR_FUNCTION 0x11
// AH of the VBE functions, and the AL values taken whatever the options say, one bit
// each: 00h, 01h, 02h, 03h, 06h and 07h.
#define VBE_FUNCTION_GROUP 0x4F
#define VBE_TAKEN_FUNCTIONS 0x00CF
#define VBE_TAKEN_FUNCTIONS_LAST 0x0F
// 4F0Ah, taken only while the system offers its own protected-mode interface.
#define VBE_PM_INTERFACE_FUNCTION 0x0A
