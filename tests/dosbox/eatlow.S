// EATLOW.COM: stays resident with most of conventional memory, so that a program
// loaded high afterwards finds more room in the upper memory block than below 640 KB.

#define KEPT_PARAGRAPHS 0x8400   // 528 KB from the PSP

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    movw $0x3100, %ax
    movw $KEPT_PARAGRAPHS, %dx
    int $0x21
