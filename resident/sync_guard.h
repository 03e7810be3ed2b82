// The sync guard (the installer's -g). A program that writes a timing to the VGA's
// ports itself, past the BIOS and this system, can drive the tube outside its range.
// About once a second, while the service and the VGA hook are on, the timer entry
// looks at the registers such a program writes to set its rates; when one differs
// from what the guard saw last, the timer hook judges the line and frame rates they
// give and, while they lie outside the monitor's range, the syncs are held off (CRTC
// 17h bit 7), until the next mode set or a timing in range. What a mode set, a font
// load or a re-timing leaves is what the guard sees from then on: the BIOS's own
// timings and the system's are not the guard's to judge.
// Plain #defines first, so that the entry's assembly reads the same values.
#pragma once

// Ticks between two looks: about a second at the timer's 18.2 Hz.
#define SYNC_GUARD_PERIOD 18
// What the look reads, in this order: the miscellaneous output (its clock select),
// CRTC 00h (horizontal total), 06h (vertical total), 07h (its bits 8 and 9) and the
// sequencer's clocking mode, of which only the dot clock's halving and the 8- or 9-dot
// characters count (a program blanks the screen with its bit 5).
#define SYNC_GUARD_WATCHED 5
#define SYNC_GUARD_CLOCKING_BITS 0x09
// Their ports and indices (hw/vga_ports.h), all ports in 3xxh; and CRTC 17h.
#define SYNC_GUARD_MISC_READ_PORT 0x3CC
#define SYNC_GUARD_CRTC_MONO_LOW 0xB4
#define SYNC_GUARD_CRTC_COLOUR_LOW 0xD4
#define SYNC_GUARD_SEQ_INDEX_LOW 0xC4
#define SYNC_GUARD_HTOTAL 0x00
#define SYNC_GUARD_VTOTAL 0x06
#define SYNC_GUARD_OVERFLOW 0x07
#define SYNC_GUARD_CLOCKING_MODE 0x01
#define SYNC_GUARD_MODE_CONTROL 0x17
#define SYNC_GUARD_SYNC_ENABLE 0x80
// The block's SyncsHeld: the syncs run; held off, which every look keeps them while
// anything else turns them on; or to be let run by the next look, which then makes it
// SYNCS_RUN.
#define SYNCS_RUN 0
#define SYNCS_HELD 1
#define SYNCS_TO_RUN 2

#ifndef __ASSEMBLER__
#include <cstdint>

struct __attribute__((packed)) SyncGuardState {
    // Ticks to the next look, counted down by the timer entry while the guard is on:
    // each look sets SYNC_GUARD_PERIOD, or 0 when the timer entry's look found a
    // change, which the timer hook then judges; a look that cannot be made when due is
    // tried at each tick after, the count going below 0 as a signed byte. The system's
    // own looks leave the period; the installer starts it there.
    uint8_t Ticks;
    uint8_t Seen[SYNC_GUARD_WATCHED];
};

// A video call or a re-timing of the system has just programmed the CRTC: the guard
// lets the syncs run if it held them and takes what the registers hold as seen.
void sync_guard_seen();
// The timer hook's part once a look found a change: judges the rates of what the look
// saw, and holds the syncs off or lets them run.
void sync_guard_judge();
#endif
