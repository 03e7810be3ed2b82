// The loader's entry, its DOS service interrupt entries and the switch into and out
// of a program. GCC's 16-bit code needs CS = DS = ES = SS and the direction flag
// clear, so every way into C++ sets them first; calls between the two are
// calll/retl with 32-bit arguments.
#include "loader_layout.h"

#define KERNEL_STACK_BYTES 2048
#define SERVICE_STACK_BYTES 2048
#define PUSHAL_BYTES 32
// Offset of the flags word in the service frame: the 32 bytes of PUSHAL, DS, ES.
#define FRAME_FLAGS (PUSHAL_BYTES + 4)
// The flags of an INT, above its return IP and CS on the caller's stack.
#define INT_FLAGS 4
#define COM_START 0x100

        .code16
        .section .text.entry, "ax"
        .globl _start
_start:
        cli
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss
        movl    $kernel_stack_top, %esp
        cld
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        sti
        movzbl  %dl, %eax
        pushl   %eax
        calll   kernel_main
1:      cli
        hlt
        jmp     1b

        .text
// INT 21h: the caller's registers, all 32 bits, with its DS, ES and flags, become
// the frame that dos_service reads and changes, on the loader's service stack.
        .globl int21_entry
int21_entry:
        cli
        movw    %ss, %cs:caller_ss
        movw    %sp, %cs:caller_sp
        pushw   %cs
        popw    %ss
        movl    $service_stack_top, %esp
        subw    $2, %sp
        pushw   %es
        pushw   %ds
        pushal
        movw    %sp, %bp
        movw    %cs:caller_ss, %ax
        movw    %ax, %es
        movw    %cs:caller_sp, %bx
        movw    %es:INT_FLAGS(%bx), %ax
        movw    %ax, FRAME_FLAGS(%bp)
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        cld
        sti
        movzwl  %sp, %eax
        pushl   %eax
        calll   dos_service
        addl    $4, %esp
        cli
        movw    %sp, %bp
        movw    FRAME_FLAGS(%bp), %ax
        movw    %cs:caller_ss, %bx
        movw    %bx, %es
        movw    %cs:caller_sp, %bx
        movw    %ax, %es:INT_FLAGS(%bx)
        popal
        popw    %ds
        popw    %es
        movw    %cs:caller_ss, %ss
        movw    %cs:caller_sp, %sp
        iret

// INT 20h ends the program like INT 21h AH=00h.
        .globl int20_entry
int20_entry:
        xorb    %ah, %ah
        jmp     int21_entry

// run_program(psp, stack pointer): starts the .COM at PSP:0100 with all segment
// registers at the PSP and a zero word on top of its stack, so that a RET ends it
// through the INT 20h at PSP:0000. Returns when return_to_kernel is called.
        .globl run_program
run_program:
        pushal
        movl    %esp, kernel_resume_esp
        movw    PUSHAL_BYTES + 4(%esp), %ax
        movw    PUSHAL_BYTES + 8(%esp), %bx
        cli
        movw    %ax, %ss
        movzwl  %bx, %esp
        movw    %ax, %ds
        movw    %ax, %es
        sti
        pushw   $0
        pushw   %ax
        pushw   $COM_START
        xorl    %eax, %eax
        xorl    %ebx, %ebx
        xorl    %ecx, %ecx
        xorl    %edx, %edx
        xorl    %esi, %esi
        xorl    %edi, %edi
        xorl    %ebp, %ebp
        lret

// Abandons the program's stack and the service stack and returns from run_program.
        .globl return_to_kernel
return_to_kernel:
        cli
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss
        movl    kernel_resume_esp, %esp
        cld
        sti
        popal
        retl

        .data
caller_ss:          .word 0
caller_sp:          .word 0
kernel_resume_esp:  .long 0

        .bss
        .balign 16
        .space  KERNEL_STACK_BYTES
kernel_stack_top:
        .space  SERVICE_STACK_BYTES
service_stack_top:

        .section .note.GNU-stack, "", @progbits
