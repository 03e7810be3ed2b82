// The calls from the C++ handlers into the handlers that owned INT 10h and INT 08h
// before: each chains through the target in its entry's sharing header (entries.S).

#include "entry_offsets.h"

    .code16
    .text

// Around a call into a previous handler: the registers GCC's code expects to keep,
// our flags (their IF comes back with POPFL, whatever the handler left) and DS, ES.
.macro SAVE_FOR_CHAIN
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushfl
    pushw %ds
    pushw %es
.endm

.macro RETURN_AFTER_CHAIN
    popw %es
    popw %ds
    popfl
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    retl
.endm

// void call_previous_video(RegisterFrame& frame): the previous INT 10h handler runs
// with the frame's nine 16-bit registers and its nine results go back into the frame's
// low words. Its flags are dropped: ours come back with POPFL.
    .globl call_previous_video
call_previous_video:
    SAVE_FOR_CHAIN
    movl 28(%esp), %ebp
    pushw %bp
    movw FRAME_EAX(%bp), %ax
    movw FRAME_EBX(%bp), %bx
    movw FRAME_ECX(%bp), %cx
    movw FRAME_EDX(%bp), %dx
    movw FRAME_ESI(%bp), %si
    movw FRAME_EDI(%bp), %di
    movw FRAME_ES(%bp), %es
    movw FRAME_DS(%bp), %ds
    movw FRAME_EBP(%bp), %bp
    pushfw
    lcallw *%cs:VideoChainTarget
    pushw %bp
    movw %sp, %bp
    movw 2(%bp), %bp
    movw %ax, FRAME_EAX(%bp)
    movw %bx, FRAME_EBX(%bp)
    movw %cx, FRAME_ECX(%bp)
    movw %dx, FRAME_EDX(%bp)
    movw %si, FRAME_ESI(%bp)
    movw %di, FRAME_EDI(%bp)
    movw %es, FRAME_ES(%bp)
    movw %ds, FRAME_DS(%bp)
    popw FRAME_EBP(%bp)
    addw $2, %sp
    RETURN_AFTER_CHAIN

// void call_previous_timer(): the previous INT 08h handler, called as an interrupt.
    .globl call_previous_timer
call_previous_timer:
    SAVE_FOR_CHAIN
    pushfw
    lcallw *%cs:TimerChainTarget
    RETURN_AFTER_CHAIN
