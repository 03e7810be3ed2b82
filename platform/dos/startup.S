// Start of the .COM: DOS enters at 0100h with CS = DS = ES = SS = the PSP and the
// stack near the top of the 64 KB segment. The code from here on uses 32-bit registers
// and the x87, which would crash an 8086, a 286 or a 386 without a 387: so the
// processor and the floating-point unit are checked first, with 8086 instructions
// only, and on such a PC the program prints one line and ends. Then the stack moves
// to the end of the image, so that staying resident later keeps the image and not the
// whole segment; then the uninitialised data is zeroed and the stack areas painted.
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

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    .arch i8086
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

    movw %cs, %ax
    addw $__image_paragraphs, %ax
    jc .Lno_memory
    cmpw PSP_MEMORY_TOP, %ax
    ja .Lno_memory
    movl $__stack_top, %esp
    cld
    xorw %ax, %ax
    movw $__bss_start, %di
    movw $__bss_size, %cx
    rep stosb
    movb $STACK_PAINT, %al
    movw $PrivateStackArea, %di
    movw $PRIVATE_STACK_AREA_SIZE, %cx
    rep stosb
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
// DOS prints the '$'-terminated line at DS:DX, and the program ends without staying.
.Lunsupported:
    movw $.Lunsupported_text, %dx
    jmp .Lrefuse
.Lno_memory:
    movw $.Lno_memory_text, %dx
.Lrefuse:
    movb $0x09, %ah
    int $0x21
    movw $0x4C00, %ax
    int $0x21
.Lunsupported_text:
    .ascii "Quorvel needs a 386 or later with a floating-point unit.\r\n$"
.Lno_memory_text:
    .ascii "Not enough memory\r\n$"
