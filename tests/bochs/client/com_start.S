// Start-up of the tests' client programs: tiny-model .COM images, CS = DS = ES = SS
// = the PSP, started at 0100h by DOS. Zeroes the data, runs com_main and exits
// with its result. Also the one door to the software interrupts the clients use.
#define PUSHAL_BYTES 32

        .code16
        .section .text.entry, "ax"
        .globl _start
_start:
        cld
        movzwl  %sp, %esp
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        calll   com_main
        movb    $0x4C, %ah
        int     $0x21

// bios_call_NN(CpuRegisters*): loads EAX to EDI, EBP, ES and DS from the record,
// raises the interrupt and stores them back with the flags it returned.
.macro INTERRUPT_CALL number
        .globl  interrupt_\number
interrupt_\number:
        pushal
        pushw   %es
        pushw   %ds
        movl    PUSHAL_BYTES + 8(%esp), %ebp
        movw    28(%ebp), %es
        movl    0(%ebp), %eax
        movl    4(%ebp), %ebx
        movl    8(%ebp), %ecx
        movl    12(%ebp), %edx
        movl    16(%ebp), %esi
        movl    20(%ebp), %edi
        pushl   24(%ebp)
        pushw   30(%ebp)
        popw    %ds
        popl    %ebp
        int     $0x\number
        pushfw
        pushw   %ds
        pushl   %ebp
        pushw   %ss
        popw    %ds
        movl    PUSHAL_BYTES + 16(%esp), %ebp
        movl    %eax, 0(%ebp)
        movl    %ebx, 4(%ebp)
        movl    %ecx, 8(%ebp)
        movl    %edx, 12(%ebp)
        movl    %esi, 16(%ebp)
        movl    %edi, 20(%ebp)
        popl    24(%ebp)
        movw    %es, 28(%ebp)
        popw    30(%ebp)
        popw    32(%ebp)
        popw    %ds
        popw    %es
        popal
        retl
.endm

        .text
        INTERRUPT_CALL 10
        INTERRUPT_CALL 1A
        INTERRUPT_CALL 21
        INTERRUPT_CALL 60

        .section .note.GNU-stack, "", @progbits
