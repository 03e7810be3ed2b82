// Flat access to physical memory from real mode for the VESA client: GS gets a
// 4 GB limit by a short stay in protected mode with a flat data descriptor, then
// selector 0 again, whose base is 0 in real mode; the limit stays until GS is next
// loaded in protected mode. The A20 line is opened through port 92h, so addresses
// with bit 20 set reach the linear frame buffer and not an alias below it.
        .code16
        .text
        .globl  enter_flat_gs
enter_flat_gs:
        pushfl
        cli
        inb     $0x92, %al
        orb     $0x02, %al
        andb    $0xFE, %al
        outb    %al, $0x92
        xorl    %eax, %eax
        movw    %ds, %ax
        shll    $4, %eax
        addl    $flat_gdt, %eax
        movl    %eax, flat_gdt_base
        lgdtl   flat_gdt_limit
        movl    %cr0, %eax
        orb     $0x01, %al
        movl    %eax, %cr0
        jmp     1f
1:      movw    $0x0B, %dx
        movw    %dx, %gs
        andb    $0xFE, %al
        movl    %eax, %cr0
        jmp     2f
2:      xorw    %dx, %dx
        movw    %dx, %gs
        popfl
        retl

        .data
        .balign 8
flat_gdt:
        .quad   0
        // Data, base 0, limit 4 GB, writable, privilege 3: until a far jump reloads CS
        // the CPU may take the privilege level from the real-mode CS value's low bits.
        .quad   0x00CFF2000000FFFF
flat_gdt_limit:
        .word   15
flat_gdt_base:
        .long   0

        .section .note.GNU-stack, "", @progbits
