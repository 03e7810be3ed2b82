// AMISPEER.COM: a second resident program on the multiplex interrupt INT 2Dh, written
// as its rules ask: it scans every multiplex number, stays out when a copy of itself
// answers, takes the first free number otherwise, and hooks INT 2Dh behind an interrupt
// sharing header, chaining every other number to the handler before it. It answers
// the installation check with its own signature and function 04h with its hook list.
// Run with D as its argument it is instead a program that takes INT 2Dh without
// passing calls on: every call ends at its IRET, so nothing below it answers.

#include "tests/dosbox/stay_resident.inc"

#define SIGNATURE_BYTES 16

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    jmp install

handler:
    .byte 0xEB, 0x10            // the sharing header: a jump over it
previous:
    .long 0
    .word 0x424B
    .byte 0
    .byte 0xEB, far_return - . - 1
    .fill 7, 1, 0
    cmpb %cs:number, %ah
    jne 3f
    testb %al, %al
    jnz 1f
    movb $0xFF, %al
    movw $0x0100, %cx
    movw %cs, %dx
    movw $signature, %di
    iret
1:  cmpb $0x04, %al
    jne 2f
    movw %cs, %dx
    movw $hooks, %bx
    iret
2:  movb $0x00, %al
    iret
3:  ljmp *%cs:previous
far_return:
    lret
deaf:
    iret

number:
    .byte 0
signature:
    .ascii "Tests   AMISPEER"
    .asciz "a second multiplex program of the tests"
hooks:
    .byte 0x2D
    .word handler
resident_end:

install:
    cmpb $2, PSP_COMMAND_TAIL       // " D"
    jb 1f
    movb PSP_COMMAND_TAIL+2, %al
    orb $0x20, %al
    cmpb $'d', %al
    jne 1f
    movw $0x252D, %ax
    movw $deaf, %dx
    int $0x21
    STAY_RESIDENT swallowing
1:  movw $0x352D, %ax
    int $0x21
    movw %bx, previous
    movw %es, previous+2
    movb $0xFF, free            // none found yet
    xorw %bx, %bx               // BH: the number asked
scan:
    movb %bh, %ah
    movb $0x00, %al
    pushw %bx
    int $0x2D
    popw %bx
    cmpb $0xFF, %al
    je in_use
    cmpb $0xFF, free
    jne next
    movb %bh, free
    jmp next
in_use:
    movw %dx, %es               // ES:DI: its signature
    movw $signature, %si
    movw $SIGNATURE_BYTES, %cx
    cld
    repe cmpsb
    je already
next:
    incb %bh
    jnz scan
    movb free, %al
    cmpb $0xFF, %al
    je no_number
    movb %al, number
    movw $0x252D, %ax
    movw $handler, %dx
    int $0x21
    STAY_RESIDENT installed

already:
    movw $present, %dx
    jmp say_and_exit
no_number:
    movw $full, %dx
say_and_exit:
    movb $0x09, %ah
    int $0x21
    movw $0x4C00, %ax
    int $0x21

free:
    .byte 0
installed:
    .ascii "multiplex program installed\r\n$"
swallowing:
    .ascii "INT 2Dh taken without chaining\r\n$"
present:
    .ascii "multiplex program already installed\r\n$"
full:
    .ascii "no free multiplex number\r\n$"
