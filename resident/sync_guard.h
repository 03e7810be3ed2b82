// The sync guard (the installer's -g). A program that writes a timing to the VGA's
// ports itself, past the BIOS and this system, can drive the tube outside its range.
// About once a second the timer entry reads the registers such a program writes to
// set its rates; when one differs from what the guard saw last, the timer hook reads
// the timing the CRTC and the clock send and, while it lies outside the monitor's
// range, holds the syncs off (CRTC 17h bit 7), until the next mode set or a timing in
// range. What a mode set or a re-timing of this system leaves is what the guard sees
// from then on: the BIOS's own timings and the system's are not the guard's to judge.
// Plain #defines first, so that the entry's assembly reads the same values.
#pragma once

// Ticks between two looks: about a second at the timer's 18.2 Hz.
#define SYNC_GUARD_PERIOD 18
// What the look reads, in this order: the miscellaneous output (its clock select),
// CRTC 00h (horizontal total), 06h (vertical total), 07h (its bits 8 and 9) and the
// sequencer's clocking mode (the dot clock halved, 8 or 9 dots).
#define SYNC_GUARD_WATCHED 5

#ifndef __ASSEMBLER__
#include <cstdint>

struct __attribute__((packed)) SyncGuardState {
    // Ticks to the next look, counted down by the timer entry while the guard is on;
    // 0 after a look that found a change, which the timer hook then judges.
    uint8_t Ticks;
    uint8_t SyncsHeld;  // 1 while the guard holds the syncs off
    uint8_t Seen[SYNC_GUARD_WATCHED];
};

// A mode set or a re-timing of the system has just programmed the timing: the guard
// takes it as seen and lets the syncs run.
void sync_guard_mode_set();
// The timer hook's part once a look found a change: judges what the CRTC and the
// clock send now and holds the syncs off or lets them run.
void sync_guard_judge();
#endif
