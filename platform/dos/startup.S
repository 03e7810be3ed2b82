// Start of the .COM: DOS enters at 0100h with CS = DS = ES = SS = the PSP and the
// stack near the top of the 64 KB segment. The image is laid out with the resident
// part first (quorvel.ld), so the jump at 0100h leads past it to the relocation step,
// which checks that the whole image fits in the program's memory block and moves the
// installer up to where it was linked, beyond the resident part's uninitialised data.
// That step and the checks after it are 8086 code: the code from there on uses 32-bit
// registers and the x87, which would crash an 8086, a 286 or a 386 without a 387, so
// the processor and the floating-point unit are checked next, and on such a PC the
// program prints one line and ends. Then the stack moves to the end of the image, the
// uninitialised data and the entries' bookkeeping in the PSP are zeroed and the stack
// painted (the installer paints the private stacks, which a program without entries
// does not have).
// Ctrl-C and Ctrl-Break are ignored while the program runs: DOS would otherwise end
// it in the middle of its console output, after the vectors are hooked and before it
// stays resident, leaving them pointing into freed memory. DOS puts the previous INT
// 23h handler back from the PSP when the program ends.

#include "platform/dos/entry_layout.h"

// The compiler predefines i386 as 1, which would replace the processor's name in .arch.
#undef i386

#define PSP_MEMORY_TOP 0x0002   // first segment beyond the program's memory block
#define X87_CONTROL_CHECK_MASK 0x103F  // infinity control and the exception masks
#define X87_CONTROL_AFTER_INIT 0x003F

// DOS prints the '$'-terminated line at DS:DX, and the program ends without staying.
.macro REFUSE text
    movw $\text, %dx
    movb $0x09, %ah
    int $0x21
    movw $0x4C00, %ax
    int $0x21
.endm

    .code16
    .arch i8086
    .section .startup, "ax"
    jmp relocate_installer

// Runs where DOS loaded it: the installer has not moved yet.
    .section .move_installer, "ax"
relocate_installer:
    movw %cs, %ax
    addw $__image_paragraphs, %ax
    jc 1f
    cmpw PSP_MEMORY_TOP, %ax
    ja 1f
    // From the last byte down: the installer moves up, possibly over its own old place.
    movw $__installer_load_end - 1, %si
    movw $__installer_end - 1, %di
    movw $__installer_size, %cx
    std
    rep movsb
    cld
    jmp _start
1:  REFUSE .Lno_memory_text
.Lno_memory_text:
    .ascii "Not enough memory\r\n$"

    .text
    .globl _start
_start:
    // FLAGS bits 12-15 cannot be cleared on an 8086 or 80186, and cannot be set on a
    // 286 in real mode; a 386 keeps what is written to bits 12-14 (in virtual-8086
    // mode under a memory manager IOPL stays as it is, but NT still follows).
    pushfw
    popw %cx
    movw %cx, %ax
    andw $0x0FFF, %ax
    pushw %ax
    popfw
    pushfw
    popw %ax
    andw $0xF000, %ax
    cmpw $0xF000, %ax
    je .Lunsupported
    movw %cx, %ax
    orw $0xF000, %ax
    pushw %ax
    popfw
    pushfw
    popw %ax
    pushw %cx
    popfw
    testw $0xF000, %ax
    jz .Lunsupported
    .arch i386
    .arch .387
    // Without an x87 nothing answers the store instructions: the status word keeps its
    // non-zero preset, and the control word does not show the FNINIT default (all
    // exceptions masked, bit 12 clear). The FNINIT also leaves a present x87 in its
    // initial state for the program.
    fninit
    movw %sp, %bx
    movw $0x5A5A, %ax
    pushw %ax
    fnstsw -2(%bx)
    popw %ax
    testw %ax, %ax
    jnz .Lunsupported
    pushw %ax
    fnstcw -2(%bx)
    popw %ax
    andw $X87_CONTROL_CHECK_MASK, %ax
    cmpw $X87_CONTROL_AFTER_INIT, %ax
    jne .Lunsupported

    movl $__stack_top, %esp
    xorw %ax, %ax
    movw $ENTRY_BOOKKEEPING, %di
    movw $ENTRY_BOOKKEEPING_END - ENTRY_BOOKKEEPING, %cx
    rep stosb
    movw $__resident_bss_start, %di
    movw $__resident_bss_size, %cx
    rep stosb
    movw $__bss_start, %di
    movw $__bss_size, %cx
    rep stosb
    movb $STACK_PAINT, %al
    movw $__stack_bottom, %di
    movw $__stack_size, %cx
    rep stosb
    movw $0x2523, %ax
    movw $.Lignore_break, %dx
    int $0x21
    calll program_start

.Lignore_break:
    iret

    .arch i8086
.Lunsupported:
    REFUSE .Lunsupported_text
.Lunsupported_text:
    .ascii "Quorvel needs a 386 or later with a floating-point unit.\r\n$"
