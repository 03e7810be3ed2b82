// The interrupt handler that a client left resident answers with: a fixed word in
// AX and its own segment in BX, so that a later program can find it.
#define RESIDENT_ANSWER 0x5154

        .code16
        .text
        .globl  resident_entry
resident_entry:
        movw    $RESIDENT_ANSWER, %ax
        movw    %cs, %bx
        iret

        .data
        .globl  resident_previous_vector
resident_previous_vector:
        .long   0

        .section .note.GNU-stack, "", @progbits
