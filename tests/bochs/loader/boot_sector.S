// The floppy's boot sector: the BIOS loads it at 0000:7C00 with the boot drive in
// DL. It reads the kernel, one sector at a time so that no read crosses a track or
// a 64 KB DMA boundary, and jumps to it with the drive still in DL.
#include "loader_layout.h"

#define E9_PORT 0xE9
#define READ_TRIES 3

        .code16
        .section .text
        .globl _start
_start:
        cli
        xorw    %ax, %ax
        movw    %ax, %ds
        movw    %ax, %ss
        movw    $0x7C00, %sp
        sti
        cld
        movb    %dl, boot_drive

        movw    $DISK_KERNEL_FIRST_SECTOR, %si      // LBA of the next sector
        movw    $DISK_KERNEL_SEGMENT, %di           // segment it goes to
next_sector:
        movw    $READ_TRIES, %bp
retry:
        // LBA to cylinder, head and sector of the 1.44 MB geometry.
        movw    %si, %ax
        xorw    %dx, %dx
        movw    $DISK_SECTORS_PER_TRACK, %cx
        divw    %cx                                 // ax = track, dx = sector - 1
        movb    %dl, %cl
        incb    %cl
        xorw    %dx, %dx
        movw    $DISK_HEADS, %bx
        divw    %bx                                 // ax = cylinder, dx = head
        movb    %al, %ch
        movb    %dl, %dh
        movb    boot_drive, %dl
        movw    %di, %es
        xorw    %bx, %bx
        movw    $0x0201, %ax                        // read one sector
        int     $0x13
        jnc     sector_read
        xorb    %ah, %ah                            // reset the drive and try again
        movb    boot_drive, %dl
        int     $0x13
        decw    %bp
        jnz     retry
        movw    $disk_error, %si
        jmp     fail

sector_read:
        addw    $(512 / 16), %di
        incw    %si
        cmpw    $(DISK_KERNEL_FIRST_SECTOR + DISK_KERNEL_SECTORS), %si
        jb      next_sector
        movb    boot_drive, %dl
        ljmp    $DISK_KERNEL_SEGMENT, $0

fail:
        lodsb
        testb   %al, %al
        jz      stop
        outb    %al, $E9_PORT
        jmp     fail
stop:
        xchgw   %bx, %bx                            // ends the emulator's run
        cli
        hlt
        jmp     stop

boot_drive:
        .byte   0
disk_error:
        .asciz  "!boot: kernel read failed\n"

        .org    510
        .word   0xAA55

        .section .note.GNU-stack, "", @progbits
