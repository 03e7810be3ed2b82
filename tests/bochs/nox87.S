// NOX87.COM: a resident fixture that makes the PC look like a 386 without a 387. It
// sets the emulate bit (EM) of CR0, so that every x87 instruction faults with
// exception 7 before it does anything, and answers the exception by stepping over the
// instruction: a store leaves its memory word as it was, as with no coprocessor on the
// bus. The instructions are decoded in their 16-bit addressing forms, after any
// segment or operand-size prefixes.

#define CR0_EMULATE 0x04
#define DEVICE_NOT_AVAILABLE 0x07
#define MODRM_MOD 0xC0
#define MODRM_MOD_DISP8 0x40
#define MODRM_MOD_DISP16 0x80
#define MODRM_MOD_RM 0xC7
#define MODRM_DIRECT_ADDRESS 0x06   // mod 0, r/m 6: a 16-bit address, no base register
#include "tests/dosbox/stay_resident.inc"

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    jmp install

prefixes:
    .byte 0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66
prefixes_end:

// The fault leaves IP at the instruction's first byte; the return goes past it.
skip_x87_instruction:
    pushw %bp
    movw %sp, %bp
    pushw %ax
    pushw %cx
    pushw %si
    pushw %di
    pushw %ds
    pushw %es
    cld
    lds 2(%bp), %si
    pushw %cs
    popw %es
next_byte:
    lodsb
    movw $prefixes, %di
    movw $(prefixes_end - prefixes), %cx
    repne scasb
    je next_byte
    lodsb
    movb %al, %ah
    andb $MODRM_MOD_RM, %al
    cmpb $MODRM_DIRECT_ADDRESS, %al
    je displacement16
    andb $MODRM_MOD, %ah
    cmpb $MODRM_MOD_DISP8, %ah
    je displacement8
    cmpb $MODRM_MOD_DISP16, %ah
    jne skipped
displacement16:
    incw %si
displacement8:
    incw %si
skipped:
    movw %si, 2(%bp)
    popw %es
    popw %ds
    popw %di
    popw %si
    popw %cx
    popw %ax
    popw %bp
    iret
resident_end:

install:
    movw $(0x2500 + DEVICE_NOT_AVAILABLE), %ax
    movw $skip_x87_instruction, %dx
    int $0x21
    movl %cr0, %eax
    orb $CR0_EMULATE, %al
    movl %eax, %cr0
    STAY_RESIDENT installed

installed:
    .ascii "x87 hidden\r\n$"
