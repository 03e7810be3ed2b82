// The sync guard's look at the registers a program writes to set its rates, made from
// the timer entry (entries.S) once a period, on the interrupted stack with interrupts
// off.

#include "platform/dos/state_fields.inc"
#include "resident/sync_guard.h"

    .code16
    .text

// void sync_guard_look() (hw/platform.h). Uses AX, CX and DX, with interrupts off; the
// CRTC's and the sequencer's index go back as the program left them. The CRTC answers
// at 3B4h or 3D4h as the miscellaneous output's bit 0 says; the ports all lie in 3xxh,
// so that going from one to another changes DL alone.
    .globl sync_guard_look
sync_guard_look:
    movb $SYNC_GUARD_PERIOD, %cs:SYNC_GUARD_TICKS
    pushw %bx
    movw $SYNC_GUARD_SEEN, %bx
    movw $SYNC_GUARD_MISC_READ_PORT, %dx
    inb %dx, %al
    movb %al, %cl
    callw .Lguard_take
    movb $SYNC_GUARD_CRTC_MONO_LOW, %dl
    testb $1, %cl
    jz 1f
    movb $SYNC_GUARD_CRTC_COLOUR_LOW, %dl
1:  inb %dx, %al
    movb %al, %ch
    movb $SYNC_GUARD_HTOTAL, %al
    callw .Lguard_take_indexed
    movb $SYNC_GUARD_VTOTAL, %al
    callw .Lguard_take_indexed
    movb $SYNC_GUARD_OVERFLOW, %al
    callw .Lguard_take_indexed
    // Held syncs stay off whatever turned them on; syncs to be let run get their bit.
    movb %cs:SYNCS_HELD_BYTE, %ah
    testb %ah, %ah
    jz 2f
    movb $SYNC_GUARD_MODE_CONTROL, %al
    outb %al, %dx
    incw %dx
    inb %dx, %al
    andb $~SYNC_GUARD_SYNC_ENABLE, %al
    cmpb $SYNCS_HELD, %ah
    je 3f
    orb $SYNC_GUARD_SYNC_ENABLE, %al
    movb $SYNCS_RUN, %cs:SYNCS_HELD_BYTE
3:  outb %al, %dx
    decw %dx
2:  movb %ch, %al
    outb %al, %dx
    movb $SYNC_GUARD_SEQ_INDEX_LOW, %dl
    inb %dx, %al
    movb %al, %ch
    movb $SYNC_GUARD_CLOCKING_MODE, %al
    outb %al, %dx
    incw %dx
    inb %dx, %al
    decw %dx
    andb $SYNC_GUARD_CLOCKING_BITS, %al
    callw .Lguard_take
    movb %ch, %al
    outb %al, %dx
    popw %bx
    retl

// The register of index AL at the index port DX into the look's record, as below.
.Lguard_take_indexed:
    outb %al, %dx
    incw %dx
    inb %dx, %al
    decw %dx
// A watched register's value from AL into the look's record at CS:BX, the tick count
// 0 when it differs from what the record held; BX moves on to the next.
.Lguard_take:
    cmpb %al, %cs:(%bx)
    je 1f
    movb %al, %cs:(%bx)
    movb $0, %cs:SYNC_GUARD_TICKS
1:  incw %bx
    retw
