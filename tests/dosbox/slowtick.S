// SLOWTICK.COM: a resident INT 08h hook loaded before the program under test, so that
// it is that program's previous timer handler, and a slow one: on every eighth tick it
// lets the BIOS count the tick (which acknowledges the interrupt), enables interrupts
// and waits for the next tick to arrive inside it. That nested tick comes back to it
// through the program's timer entry, which is still active. It logs the SS:SP of each
// slow and each nested tick; INT 10h AX=F710h returns ES:BX = the log and CX = the
// number of entries (a kind word, 1 slow or 2 nested, then SS, then SP), and every
// other INT 10h call is passed on.

#define LOG_ENTRIES 16
#define LOG_ENTRY_SIZE 6
#define BIOS_DATA 0x40
#define BIOS_TICKS 0x6C
#include "tests/dosbox/stay_resident.inc"

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    jmp install

previous_timer:
    .long 0
previous_video:
    .long 0
tick_count:
    .word 0
busy:
    .byte 0
    .balign 2
log_count:
    .word 0
log:
    .skip LOG_ENTRIES * LOG_ENTRY_SIZE

// Appends (kind in AX, SS, SP): the SP the handler was entered with, above the
// caller's push of AX, this call and the push of DI.
record:
    pushw %di
    movw %cs:log_count, %di
    cmpw $LOG_ENTRIES, %di
    jae 1f
    imulw $LOG_ENTRY_SIZE, %di, %di
    addw $log, %di
    movw %ax, %cs:0(%di)
    movw %ss, %cs:2(%di)
    movw %sp, %cs:4(%di)
    addw $6, %cs:4(%di)             // this call, DI and the caller's AX
    incw %cs:log_count
1:
    popw %di
    ret

timer:
    cmpb $0, %cs:busy
    jne nested
    incw %cs:tick_count
    testw $7, %cs:tick_count
    jnz chain_timer
    movb $1, %cs:busy
    pushfw
    lcallw *%cs:previous_timer
    pushw %ax
    movw $1, %ax
    call record
    pushw %ds
    movw $BIOS_DATA, %ax
    movw %ax, %ds
    movw BIOS_TICKS, %ax
    sti
1:
    cmpw BIOS_TICKS, %ax
    je 1b
    cli
    popw %ds
    popw %ax
    movb $0, %cs:busy
    iret
nested:
    pushw %ax
    movw $2, %ax
    call record
    popw %ax
chain_timer:
    ljmp *%cs:previous_timer

video:
    cmpw $0xF710, %ax
    je get_log
    ljmp *%cs:previous_video
get_log:
    pushw %cs
    popw %es
    movw $log, %bx
    movw %cs:log_count, %cx
    iret
resident_end:

install:
    movw $0x3508, %ax
    int $0x21
    movw %bx, previous_timer
    movw %es, previous_timer+2
    movw $0x3510, %ax
    int $0x21
    movw %bx, previous_video
    movw %es, previous_video+2
    cli
    movw $0x2508, %ax
    movw $timer, %dx
    int $0x21
    movw $0x2510, %ax
    movw $video, %dx
    int $0x21
    sti
    STAY_RESIDENT installed

installed:
    .ascii "slow INT 08h hook installed\r\n$"
