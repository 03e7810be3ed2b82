// void preserved_int10(): raises INT 10h with the registers, flags and x87 state of
// call_before (DS, ES, FS, GS, the high word of ESP included) and records everything
// that comes back in call_after. The x87 gets call_before's control word and eight
// distinct values; its image just before the call is kept in call_before.
// preserved_ticks() does the same around interrupts that it waits for.

#define S_EAX 0
#define S_EBX 4
#define S_ECX 8
#define S_EDX 12
#define S_ESI 16
#define S_EDI 20
#define S_EBP 24
#define S_ESP 28
#define S_DS 32
#define S_ES 34
#define S_FS 36
#define S_GS 38
#define S_FLAGS 40
#define S_CONTROL 42
#define S_FPU 44
#define STATE_SIZE 152

    .code16
    .bss
    .balign 4
    .globl call_before, call_after
call_before: .skip STATE_SIZE
call_after:  .skip STATE_SIZE
own_esp:     .skip 4

    .section .rodata
    .balign 8
x87_values:
    .double 1.0, -2.5, 3.25e10, 1.0e-20, -7.0, 0.125, 123456.789, -1.0e300

    .text

// Loads the x87 and the registers of call_before; DS last, so that afterwards only
// CS-relative accesses reach the client's data.
.macro LOAD_STATE
    pushal
    pushw %ds
    pushw %es
    pushw %fs
    pushw %gs
    movl %esp, own_esp
    fninit
    fldcw call_before+S_CONTROL
    fldl x87_values
    fldl x87_values+8
    fldl x87_values+16
    fldl x87_values+24
    fldl x87_values+32
    fldl x87_values+40
    fldl x87_values+48
    fldl x87_values+56
    fnsavel call_before+S_FPU
    frstorl call_before+S_FPU
    movl %esp, %eax
    andl $0xFFFF, %eax
    orl call_before+S_ESP, %eax
    movl %eax, %esp
    movw call_before+S_ES, %es
    movw call_before+S_FS, %fs
    movw call_before+S_GS, %gs
    movl call_before+S_EAX, %eax
    movl call_before+S_EBX, %ebx
    movl call_before+S_ECX, %ecx
    movl call_before+S_EDX, %edx
    movl call_before+S_ESI, %esi
    movl call_before+S_EDI, %edi
    movl call_before+S_EBP, %ebp
    pushw call_before+S_FLAGS
    popfw
    movw call_before+S_DS, %ds
.endm

// Records everything in call_after and returns to the client's own state.
.macro STORE_STATE
    movl %esp, %cs:call_after+S_ESP
    pushfw
    popw %cs:call_after+S_FLAGS
    movl %eax, %cs:call_after+S_EAX
    movl %ebx, %cs:call_after+S_EBX
    movl %ecx, %cs:call_after+S_ECX
    movl %edx, %cs:call_after+S_EDX
    movl %esi, %cs:call_after+S_ESI
    movl %edi, %cs:call_after+S_EDI
    movl %ebp, %cs:call_after+S_EBP
    movw %ds, %cs:call_after+S_DS
    movw %es, %cs:call_after+S_ES
    movw %fs, %cs:call_after+S_FS
    movw %gs, %cs:call_after+S_GS
    fnsavel %cs:call_after+S_FPU
    movl %cs:own_esp, %esp
    popw %gs
    popw %fs
    popw %es
    popw %ds
    popal
    cld
    retl
.endm

    .globl preserved_int10
preserved_int10:
    LOAD_STATE
    int $0x10
    STORE_STATE

// void preserved_ticks(): the same state held over a dozen interrupts (timer ticks
// above all), waited for with HLT so that no register is touched in between.
    .globl preserved_ticks
preserved_ticks:
    LOAD_STATE
    .rept 12
    hlt
    .endr
    STORE_STATE
