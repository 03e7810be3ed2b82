// PCISHIM.COM: a resident stand-in for the PCI BIOS on an emulator that has none. It
// answers INT 1Ah B101h (present), B102h for device 0005h of vendor 121Ah (a
// Voodoo3, index 0) and B10Ah for that device's configuration register 18h (its I/O
// base, at a range where the emulator has no device), and passes everything else on
// to the previous INT 1Ah handler (the BIOS time services among them).

#define PCI_SIGNATURE 0x20494350    // "PCI "
#define VENDOR 0x121A
#define DEVICE 0x0005
#define HANDLE 0x0100               // bus 1, device 0, function 0: the AGP slot
#define IO_BASE_REGISTER 0x18
#define IO_BASE_VALUE 0x0000E001    // port 0E000h, bit 0: an I/O space range
#define DEVICE_NOT_FOUND 0x86
#define BAD_REGISTER 0x87
#include "tests/dosbox/stay_resident.inc"

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    jmp install

previous:
    .long 0

handler:
    cmpw $0xB101, %ax
    je present
    cmpw $0xB102, %ax
    je find_device
    cmpw $0xB10A, %ax
    je read_config
    ljmp *%cs:previous

present:
    movl $PCI_SIGNATURE, %edx
    movw $0x0001, %ax               // AH 0: present; AL: configuration mechanism 1
    movw $0x0210, %bx               // version 2.10
    movb $0, %cl                    // last bus
    jmp success

find_device:
    cmpw $DEVICE, %cx
    jne not_found
    cmpw $VENDOR, %dx
    jne not_found
    cmpw $0, %si
    jne not_found
    movw $HANDLE, %bx
    movb $0, %ah
    jmp success
not_found:
    movb $DEVICE_NOT_FOUND, %ah
    jmp failure

read_config:
    cmpw $HANDLE, %bx
    jne bad_register
    cmpw $IO_BASE_REGISTER, %di
    jne bad_register
    movl $IO_BASE_VALUE, %ecx
    movb $0, %ah
    jmp success
bad_register:
    movb $BAD_REGISTER, %ah

// The result is in the carry flag of the flags that IRET restores.
failure:
    pushw %bp
    movw %sp, %bp
    orw $1, 6(%bp)
    popw %bp
    iret
success:
    pushw %bp
    movw %sp, %bp
    andw $0xFFFE, 6(%bp)
    popw %bp
    iret
resident_end:

install:
    movw $0x351A, %ax
    int $0x21
    movw %bx, previous
    movw %es, previous+2
    movw $0x251A, %ax
    movw $handler, %dx
    int $0x21
    STAY_RESIDENT installed

installed:
    .ascii "PCI BIOS shim installed\r\n$"
