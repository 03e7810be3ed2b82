// HOOK10.COM: a resident INT 10h hook loaded before the program under test, so that
// it is that program's previous handler. It logs every call it receives (AX, BX, CX,
// DX and the SS:SP it was called on) and passes it on to the BIOS, except for four
// private functions that a client uses. The two that re-enter come as a mode 13h set,
// which the system above takes and hands down with BX and CX as they were, so each
// level of the chain runs on a slot of its own:
//   AX 0013h, BX F700h  re-enters INT 10h with 4F01h for mode 122h (a handled call one
//          level deeper); returns that call's AX and every other register as it came in
//   AX 0013h, BX F701h, CX = n: re-enters INT 10h with the same AX and BX and CX = n - 1
//          while n > 0; no mode is set
//   F702h  returns ES:BX = the log, CX = the number of entries
//   F703h  empties the log
// Run again with U as its argument, it takes the resident copy out again while it is
// on top of INT 10h: the vector back to the handler before it, the copy's memory freed.

#define LOG_ENTRIES 48
#define LOG_ENTRY_SIZE 16
#include "tests/dosbox/stay_resident.inc"

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    jmp install

previous:
    .long 0
log_count:
    .word 0
log:
    .skip LOG_ENTRIES * LOG_ENTRY_SIZE
mode_info:
    .skip 256

handler:
    pushw %di
    movw %cs:log_count, %di
    cmpw $LOG_ENTRIES, %di
    jae 1f
    shlw $4, %di
    addw $log, %di
    movw %ax, %cs:0(%di)
    movw %bx, %cs:2(%di)
    movw %cx, %cs:4(%di)
    movw %dx, %cs:6(%di)
    movw %ss, %cs:8(%di)
    movw %sp, %cs:10(%di)
    addw $2, %cs:10(%di)            // as it was before the push above
    incw %cs:log_count
1:
    popw %di
    cmpw $0x0013, %ax
    jne 2f
    cmpw $0xF700, %bx
    je reenter_handled
    cmpw $0xF701, %bx
    je reenter_chain
2:  cmpw $0xF702, %ax
    je get_log
    cmpw $0xF703, %ax
    je clear_log
    ljmp *%cs:previous

reenter_handled:
    pushw %bx
    pushw %cx
    pushw %dx
    pushw %si
    pushw %di
    pushw %bp
    pushw %ds
    pushw %es
    pushw %cs
    popw %es
    movw $mode_info, %di
    movw $0x4F01, %ax
    movw $0x0122, %cx
    int $0x10
    popw %es
    popw %ds
    popw %bp
    popw %di
    popw %si
    popw %dx
    popw %cx
    popw %bx
    iret

reenter_chain:
    jcxz 1f
    pushw %cx
    decw %cx
    int $0x10
    popw %cx
1:
    iret

get_log:
    pushw %cs
    popw %es
    movw $log, %bx
    movw %cs:log_count, %cx
    iret

clear_log:
    movw $0, %cs:log_count
    iret
resident_end:

install:
    cmpb $2, PSP_COMMAND_TAIL       // " U"
    jb 1f
    movb PSP_COMMAND_TAIL+2, %al
    orb $0x20, %al
    cmpb $'u', %al
    je unload
1:  movw $0x3510, %ax
    int $0x21
    movw %bx, previous
    movw %es, previous+2
    movw $0x2510, %ax
    movw $handler, %dx
    int $0x21
    STAY_RESIDENT installed

// The resident copy is this same program: its saved vector lies at the same offset.
unload:
    movw $0x3510, %ax
    int $0x21                       // ES:BX: the handler on top of INT 10h
    movw $not_on_top, %dx
    cmpw $handler, %bx
    jne 2f
    pushw %ds
    ldsw %es:previous, %dx
    movw $0x2510, %ax
    int $0x21
    popw %ds
    movb $0x49, %ah                 // frees the copy's block, at ES
    int $0x21
    movw $removed, %dx
2:  movb $0x09, %ah
    int $0x21
    movw $0x4C00, %ax
    int $0x21

installed:
    .ascii "INT 10h hook installed\r\n$"
removed:
    .ascii "INT 10h hook removed\r\n$"
not_on_top:
    .ascii "INT 10h hook not on top\r\n$"
