// INT 2Dh, the multiplex interrupt: a call for this copy's multiplex number is
// answered here, every other one goes on down the chain. The installation check gives
// the version and DX:DI at the signature, function 04h DX:BX at the hook list, and
// every other function says it is not implemented. The entry runs in the PSP's command
// tail beside that answer (platform/dos/entry_layout.h): this is its image in the
// installer, which the installer copies there, so it refers to its own chaining
// address by where that lies in the PSP and reaches everything else by relative jumps
// or fixed addresses.

#include "entry_offsets.h"
#include "platform/dos/entry_layout.h"
#include "platform/dos/sharing_header.inc"

#define MULTIPLEX_NUMBER (program_state_data + MULTIPLEX_NUMBER_OFFSET)

    .code16

#if MULTIPLEX_INSTALLATION_CHECK != 0 || MULTIPLEX_HOOK_LIST != MULTIPLEX_CHAINED_INTERRUPTS
#error "the multiplex entry tests AL for 0 and answers function 04h with AL as it came"
#endif
    .section .text.multiplex_entry_image, "ax"
    .globl multiplex_entry_image
multiplex_entry_image:
    SHARING_HEADER .Lmultiplex_next_in_image, .Lmultiplex_reset
    cmpb %cs:MULTIPLEX_NUMBER, %ah
    jne .Lmultiplex_chain
    testb %al, %al
    jz .Lmultiplex_check
    cmpb $MULTIPLEX_CHAINED_INTERRUPTS, %al
    jne .Lmultiplex_none
    movw $MULTIPLEX_HOOKS, %bx
    jmp .Lmultiplex_segment
.Lmultiplex_check:
    movb $MULTIPLEX_IN_USE, %al
    movw $PROGRAM_VERSION, %cx
    movw $MULTIPLEX_SIGNATURE, %di
.Lmultiplex_segment:
    movw %cs, %dx
    iret
.Lmultiplex_none:
    movb $MULTIPLEX_NOT_IMPLEMENTED, %al
    iret
.Lmultiplex_chain:
    ljmp *%cs:MULTIPLEX_ENTRY + SHARING_NEXT_HANDLER
.Lmultiplex_reset:
    lret
    // The image fills its room in the PSP; one that outgrew it fails the assembly here.
    .skip MULTIPLEX_ENTRY_END - MULTIPLEX_ENTRY - (. - multiplex_entry_image)
