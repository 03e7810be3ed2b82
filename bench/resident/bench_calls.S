// BENCHCAL.COM: the calls whose cost the benchmark counts. Each one lies between two
// of Bochs's magic breakpoints (XCHG BX, BX); the benchmark's debugger script traces
// every instruction from the first to the second. The timer interrupt is masked at
// the interrupt controller for the whole run, so no real tick falls into a window
// and the ticks measured are the ones this program raises.
//
// Command tail "0": before the system is installed (the BIOS on its own); "1": with
// the resident copy installed with -w1, so that the first tick after a mode 13h set
// is its Mode X re-timing. The windows, in this order:
//   empty        the two breakpoints alone, to subtract
//   passed on    INT 10h AH=0Fh (current mode), a call the system leaves to the BIOS
//   tick         INT 08h with nothing due
// and with "1" (the copy installed with -w1) also:
//   set 122h     INT 10h AX=4F02h BX=C122h, an added 640x200 mode with a linear
//                frame buffer, video memory left uncleared (the BIOS clearing it
//                would be most of the count)
//   mode x tick  INT 08h after a mode 13h set
//   held tick    INT 08h after a mode 13h set that the program made 704x200 of (88
//                characters shown): no timing of the table nor of those made is of
//                that size, so the re-timing goes through both and holds the picture
//                in the made 720x200
// and with "2" (the copy reconfigured with -g, the sync guard on) instead:
//   guard ticks  18 windows of one INT 08h each with nothing changed: one of them is the
//                tick that looks at the registers the guard watches
//   judged ticks 18 more after the program adds three lines to the text mode's frame:
//                one of them finds the change and judges it

#define PIC1_DATA 0x21
#define IRQ0_MASK 0x01
#define PSP_TAIL 0x81
#define CRTC_INDEX 0x3D4
#define CRTC_UNLOCKED_SYNC_END 0x0E11   // CRTC 11h: mode 13h's value, protection off
#define CRTC_88_CHARACTERS 0x5701       // CRTC 01h: 88 characters shown
#define CRTC_VSYNC_END 0x11
#define CRTC_PROTECT 0x80
#define CRTC_VTOTAL 0x06
#define GUARD_PERIOD 18                 // ticks from one look of the guard to the next

.macro MEASURE
    xchgw %bx, %bx
.endm

    .code16
    .section .startup, "ax"
    .globl _start
_start:
    inb $PIC1_DATA, %al
    movb %al, saved_mask
    orb $IRQ0_MASK, %al
    outb %al, $PIC1_DATA

    movw $PSP_TAIL, %si
1:  lodsb
    cmpb $' ', %al
    je 1b
    movb %al, phase

    MEASURE
    MEASURE

    movw $0x0F00, %ax
    MEASURE
    int $0x10
    MEASURE

    MEASURE
    int $0x08
    MEASURE

    cmpb $'2', phase
    je 3f
    cmpb $'1', phase
    jne 2f
    movw $0x4F02, %ax
    movw $0xC122, %bx
    MEASURE
    int $0x10
    MEASURE

    movw $0x0013, %ax
    int $0x10
    MEASURE
    int $0x08
    MEASURE

    movw $0x0013, %ax
    int $0x10
    movw $CRTC_INDEX, %dx
    movw $CRTC_UNLOCKED_SYNC_END, %ax
    outw %ax, %dx
    movw $CRTC_88_CHARACTERS, %ax
    outw %ax, %dx
    MEASURE
    int $0x08
    MEASURE

    movw $0x0003, %ax
    int $0x10
    jmp 2f

3:  call guard_ticks
    movw $CRTC_INDEX, %dx
    movb $CRTC_VSYNC_END, %al
    outb %al, %dx
    incw %dx
    inb %dx, %al
    andb $~CRTC_PROTECT, %al
    outb %al, %dx
    decw %dx
    movb $CRTC_VTOTAL, %al
    outb %al, %dx
    incw %dx
    inb %dx, %al
    addb $3, %al
    outb %al, %dx
    call guard_ticks

2:  movb saved_mask, %al
    outb %al, $PIC1_DATA
    movw $0x4C00, %ax
    int $0x21

// GUARD_PERIOD windows of one tick each.
guard_ticks:
    movw $GUARD_PERIOD, %cx
1:  MEASURE
    int $0x08
    MEASURE
    loop 1b
    ret

saved_mask:
    .byte 0
phase:
    .byte 0
