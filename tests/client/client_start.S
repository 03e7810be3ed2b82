// Start of QCLIENT.COM. Unlike the program it does not look for a 386 and an x87
// first: the tests also run it on a PC whose x87 is hidden, and it uses neither
// floating point nor anything a 386 lacks. As in the program, the stack moves to the
// end of the image (so the client can give the rest of its block back to DOS), the
// uninitialised data is zeroed, and program_start splits the command tail.

#define PSP_MEMORY_TOP 0x0002   // first segment beyond the program's memory block
#define NO_MEMORY_EXIT 0x4CFF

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
    calll program_start

.Lno_memory:
    movw $NO_MEMORY_EXIT, %ax
    int $0x21

    .section .note.GNU-stack, "", @progbits
