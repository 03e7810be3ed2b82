// void bios_interrupt(uint8_t number, BiosRegs* regs)
//
// The interrupt number is patched into the INT instruction; the near jump after the
// patch flushes the prefetch queue of a 386 or 486, which could still hold the old
// byte.

#include "entry_offsets.h"

// The record is a register frame, as POPAL loads it with DS and ES after it, followed
// by the flags.
#define LOADED_SIZE FRAME_SIZE
#define REGS_SIZE (BIOS_REGS_FLAGS + 2)
#if BIOS_REGS_FLAGS != FRAME_SIZE
#error "bios_interrupt stores the flags right after the frame"
#endif
#define OWN_SIZE (32 + 4)   // our PUSHAL, DS and ES

    .code16
    .text
    .globl bios_interrupt
bios_interrupt:
    pushal
    pushw %ds
    pushw %es
    movb OWN_SIZE+4(%esp), %al
    movb %al, %cs:.Lnumber
    jmp 1f
1:
    movl OWN_SIZE+8(%esp), %esi
    subw $LOADED_SIZE, %sp
    movw %sp, %di
    movw $LOADED_SIZE/2, %cx
    cld
    rep movsw
    popal
    popw %ds
    popw %es
    .byte 0xCD              // INT imm8
.Lnumber:
    .byte 0
    pushfw
    pushw %es
    pushw %ds
    pushal
    movw %ss, %ax
    movw %ax, %ds
    movw %ax, %es
    cld
    movw %sp, %si
    movl REGS_SIZE+OWN_SIZE+8(%esp), %edi
    movw $REGS_SIZE/2, %cx
    rep movsw
    addw $REGS_SIZE, %sp
    popw %es
    popw %ds
    popal
    retl
