// Start of the .COM: DOS enters at 0100h with CS = DS = ES = SS = the PSP and the
// stack near the top of the 64 KB segment. Before anything is pushed the stack moves
// to the end of the image, so that staying resident later keeps the image and not the
// whole segment; then the uninitialised data is zeroed and the stack areas painted.
// Ctrl-C and Ctrl-Break are ignored while the program runs: DOS would otherwise end
// it in the middle of its console output, after the vectors are hooked and before it
// stays resident, leaving them pointing into freed memory. DOS puts the previous INT
// 23h handler back from the PSP when the program ends.

#include "target/dos/entry_layout.h"

#define PSP_MEMORY_TOP 0x0002   // first segment beyond the program's memory block

    .code16
    .section .startup, "ax"
    .globl _start
_start:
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
    fninit
    calll program_start

.Lignore_break:
    iret

.Lno_memory:
    movb $0x09, %ah
    movw $.Lno_memory_text, %dx
    int $0x21
    movw $0x4C00, %ax
    int $0x21
.Lno_memory_text:
    .ascii "Not enough memory\r\n$"
